#include <gmock/gmock.h>

#include "engine/physics/PhysicsWorld.h"

namespace orvak {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr Point Room{1000, 500};

void ExpectAt(Point actual, Point expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-3f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3f);
}

}  // namespace

// Impulse 10 on mass 2 is a speed of 5; gravity 100 for 0.1 s adds 10 downwards, and the step moves by the new speed.
TEST(PhysicsWorld, ImpulsesGoByMassAndGravityPullsOnlyWhatFalls) {
    PhysicsWorld world(Room, 100);
    const BodyId falling = world.Add({.Position = {500, 200}, .Mass = 2, .Falls = true});
    const BodyId floating = world.Add({.Position = {300, 200}});
    world.ApplyImpulse(falling, {10, 0});
    world.ApplyImpulse(floating, {10, 0});
    world.Step(0.1s);

    ExpectAt(world.VelocityOf(falling), {5, 10});
    ExpectAt(world.PositionOf(falling), {500.5f, 201});
    ExpectAt(world.VelocityOf(floating), {10, 0});
    ExpectAt(world.PositionOf(floating), {301, 200});
}

// A body of radius 10 crossing a wall at 100 a second is put back against it and leaves at half that speed.
TEST(PhysicsWorld, TheBoxsFourWallsTurnABodyBackWithItsBounce) {
    struct Case {
        Point From, Velocity, Against, After;
    };
    const Case cases[] = {
        {{15, 250}, {-100, 0}, {10, 250}, {50, 0}},
        {{985, 250}, {100, 0}, {990, 250}, {-50, 0}},
        {{500, 15}, {0, -100}, {500, 10}, {0, 50}},
        {{500, 485}, {0, 100}, {500, 490}, {0, -50}},
    };
    for (const Case& each : cases) {
        PhysicsWorld world(Room);
        const BodyId body = world.Add({.Position = each.From, .Radius = 10, .Bounce = 0.5f});
        world.SetVelocity(body, each.Velocity);
        world.Step(0.1s);
        ExpectAt(world.PositionOf(body), each.Against);
        ExpectAt(world.VelocityOf(body), each.After);
    }
}

// Two equal bodies meeting head on at full bounce trade their speeds and are pushed apart to just touching.
TEST(PhysicsWorld, CirclesThatMeetPartAndTradeSpeedsUnlessOneHasNoCollider) {
    for (const bool collides : {true, false}) {
        PhysicsWorld world(Room);
        const BodyId left = world.Add({.Position = {100, 100}, .Radius = 10});
        const BodyId right = world.Add({.Position = {119, 100}, .Radius = 10});
        world.SetVelocity(left, {10, 0});
        world.SetVelocity(right, {-10, 0});
        world.SetCollides(right, collides);
        world.Step(0s);

        if (collides) {
            ExpectAt(world.PositionOf(left), {99.5f, 100});
            ExpectAt(world.PositionOf(right), {119.5f, 100});
            ExpectAt(world.VelocityOf(left), {-10, 0});
            ExpectAt(world.VelocityOf(right), {10, 0});
        } else {
            ExpectAt(world.PositionOf(left), {100, 100});
            ExpectAt(world.VelocityOf(right), {-10, 0});
        }
    }
}

// A body is told of an area once as it comes in, not while it stays; one without its collider is never told; and a
// call that removes its body leaves the other bodies to be told.
TEST(PhysicsWorld, TriggerAreasTellEachBodyOnceAsItEnters) {
    PhysicsWorld world(Room);
    world.AddTrigger({{0, 400}, {1000, 500}}, "floor");
    world.AddTrigger({{900, 0}, {1000, 500}}, "side");
    std::vector<std::pair<BodyId, std::string>> told;
    world.OnTrigger = [&](BodyId body, std::string_view tag) {
        told.emplace_back(body, tag);
        world.Remove(body);
    };
    const BodyId corner = world.Add({.Position = {950, 350}, .Radius = 10});
    const BodyId ghost = world.Add({.Position = {500, 450}, .Radius = 10});
    const BodyId dropping = world.Add({.Position = {500, 385}, .Radius = 10});
    world.SetCollides(ghost, false);
    world.SetVelocity(dropping, {0, 100});

    world.Step(0.01s);  // the corner is in the side at once; the dropping body is at 386, 4 short of the floor
    world.Step(0.05s);  // at 391 it touches
    EXPECT_THAT(told, ElementsAre(Pair(corner, "side"), Pair(dropping, "floor")));
    EXPECT_FALSE(world.Has(corner));
    EXPECT_TRUE(world.Has(ghost));

    // A body that stays in the area isn't told again.
    told.clear();
    world.OnTrigger = [&](BodyId body, std::string_view tag) { told.emplace_back(body, tag); };
    const BodyId staying = world.Add({.Position = {500, 450}, .Radius = 10});
    world.Step(0.01s);
    world.Step(0.01s);
    EXPECT_THAT(told, ElementsAre(Pair(staying, "floor")));
}

TEST(PhysicsWorld, ARemovedBodyAnswersNothingAndItsNumberIsNotReused) {
    PhysicsWorld world(Room);
    const BodyId first = world.Add({.Position = {10, 20}});
    world.Remove(first);
    world.SetVelocity(first, {5, 5});
    ExpectAt(world.PositionOf(first), {0, 0});
    EXPECT_EQ(world.BodyCount(), 0U);
    EXPECT_NE(world.Add({}), first);
}

}  // namespace orvak
