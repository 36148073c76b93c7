/*
 * Moves round bodies in a box by fixed steps and reports when they enter trigger areas. Each
 * body's Inside flags run parallel to the trigger list, so Add and AddTrigger both keep the two
 * equal in length. Step drives the rest: it moves the bodies and holds them to the walls, then
 * parts the pairs that overlap, then compares each overlap with the flag left by the step before.
 * Callers know a body by its id alone, as its place in memory changes with the vector.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace orvak {
namespace {

Point operator+(Point a, Point b) {
    return {a.X + b.X, a.Y + b.Y};
}
Point operator-(Point a, Point b) {
    return {a.X - b.X, a.Y - b.Y};
}
Point operator*(Point a, float factor) {
    return {a.X * factor, a.Y * factor};
}
float Dot(Point a, Point b) {
    return a.X * b.X + a.Y * b.Y;
}

// A body too light to have a mass would fly off at any touch.
constexpr float LightestMass = 1e-6f;

// A mass of 0 or below counts as the lightest, so the division gives about a million instead of
// failing.
float InverseMass(const BodyOptions& shape) {
    return 1 / std::max(shape.Mass, LightestMass);
}

// Clamping the centre into the rectangle gives its nearest point, and squares are compared to
// spare a root. Touching counts: a centre at (0, 5) with radius 3 overlaps an area from (3, 0) to
// (10, 10), as 9 <= 9. Each From must not exceed its To, which std::clamp requires.
bool Overlaps(Point centre, float radius, const Area& area) {
    const Point nearest{std::clamp(centre.X, area.From.X, area.To.X), std::clamp(centre.Y, area.From.Y, area.To.Y)};
    const Point apart = centre - nearest;
    return Dot(apart, apart) <= radius * radius;
}

}  // namespace

BodyId PhysicsWorld::Add(const BodyOptions& options) {
    // The flags start false, so a body added inside an area is told of on the next step.
    bodies.push_back({.Id = nextId, .Shape = options, .Inside = std::vector<bool>(triggers.size())});
    return nextId++;
}

void PhysicsWorld::Remove(BodyId body) {
    std::erase_if(bodies, [body](const Body& each) { return each.Id == body; });
}

// The pointer holds only until a body is added or removed.
PhysicsWorld::Body* PhysicsWorld::Find(BodyId body) {
    const auto found = std::ranges::find(bodies, body, &Body::Id);
    return found == bodies.end() ? nullptr : &*found;
}

const PhysicsWorld::Body* PhysicsWorld::Find(BodyId body) const {
    const auto found = std::ranges::find(bodies, body, &Body::Id);
    return found == bodies.end() ? nullptr : &*found;
}

Point PhysicsWorld::PositionOf(BodyId body) const {
    const Body* found = Find(body);
    return found ? found->Shape.Position : Point{};
}

Point PhysicsWorld::VelocityOf(BodyId body) const {
    const Body* found = Find(body);
    return found ? found->Velocity : Point{};
}

void PhysicsWorld::SetPosition(BodyId body, Point position) {
    if (Body* found = Find(body)) found->Shape.Position = position;
}

void PhysicsWorld::SetVelocity(BodyId body, Point velocity) {
    if (Body* found = Find(body)) found->Velocity = velocity;
}

void PhysicsWorld::ApplyImpulse(BodyId body, Point impulse) {
    if (Body* found = Find(body)) found->Velocity = found->Velocity + impulse * InverseMass(found->Shape);
}

void PhysicsWorld::SetCollides(BodyId body, bool collides) {
    if (Body* found = Find(body)) found->Collides = collides;
}

void PhysicsWorld::AddTrigger(Area area, std::string tag) {
    triggers.push_back({area, std::move(tag)});
    // Step reads Inside by trigger index, so every body needs a flag for the new area.
    for (Body& body : bodies) body.Inside.push_back(false);
}

void PhysicsWorld::Step(Seconds length) {
    const auto seconds = static_cast<float>(length.count());
    for (Body& body : bodies) {
        // Speed changes before place: from rest, with gravity 10 and a step of 0.1, a body gains
        // speed 1 and moves 0.1 in the same step.
        if (body.Shape.Falls) body.Velocity.Y += gravity * seconds;
        body.Shape.Position = body.Shape.Position + body.Velocity * seconds;
        if (body.Collides) KeepInBox(body);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            if (bodies[i].Collides && bodies[j].Collides) Separate(bodies[i], bodies[j]);
        }
    }

    // Noted first and told after, so that a call that removes a body leaves the others to be looked at.
    std::vector<std::pair<BodyId, std::size_t>> entered;
    for (Body& body : bodies) {
        for (std::size_t t = 0; t < triggers.size(); ++t) {
            // A body without its collider counts as outside, so one that gets it back within an
            // area enters again.
            const bool inside = body.Collides && Overlaps(body.Shape.Position, body.Shape.Radius, triggers[t].Where);
            if (inside && !body.Inside[t]) entered.emplace_back(body.Id, t);
            body.Inside[t] = inside;
        }
    }
    for (const auto& [body, trigger] : entered) {
        // Asked anew for each entry, since an earlier call may have removed this body.
        if (OnTrigger && Has(body)) OnTrigger(body, triggers[trigger].Tag);
    }
}

void PhysicsWorld::KeepInBox(Body& body) const {
    Point& at = body.Shape.Position;
    const float radius = body.Shape.Radius;
    const float bounce = body.Shape.Bounce;
    const auto wall = [bounce](float& place, float& speed, float low, float high) {
        if (place < low) {
            place = low;
            // Turned only when heading into the wall, so a body already leaving isn't sent back.
            // At place 3 with low 5, speed -8 and bounce 0.5, it ends at 5 with speed 4.
            if (speed < 0) speed = -speed * bounce;
        } else if (place > high) {
            place = high;
            if (speed > 0) speed = -speed * bounce;
        }
    };
    // The upper bound never falls below the lower: in a width of 10, a radius of 8 is held at 8.
    wall(at.X, body.Velocity.X, radius, std::max(radius, size.X - radius));
    wall(at.Y, body.Velocity.Y, radius, std::max(radius, size.Y - radius));
}

void PhysicsWorld::Separate(Body& first, Body& second) {
    const Point apart = second.Shape.Position - first.Shape.Position;
    const float reach = first.Shape.Radius + second.Shape.Radius;
    const float distance = std::sqrt(Dot(apart, apart));
    if (distance >= reach) return;

    // Two bodies in one place part sideways.
    const Point normal = distance > 0 ? apart * (1 / distance) : Point{1, 0};
    const float firstShare = InverseMass(first.Shape), secondShare = InverseMass(second.Shape);
    const float shares = firstShare + secondShare;
    const float overlap = reach - distance;
    // The lighter body gives way more. With masses 1 and 3 and an overlap of 4, the first moves 3
    // and the second 1.
    first.Shape.Position = first.Shape.Position - normal * (overlap * firstShare / shares);
    second.Shape.Position = second.Shape.Position + normal * (overlap * secondShare / shares);

    const float closing = Dot(second.Velocity - first.Velocity, normal);
    // A pair already moving apart keeps its velocities; an impulse here would draw it together
    // again.
    if (closing >= 0) return;
    const float bounce = std::min(first.Shape.Bounce, second.Shape.Bounce);
    // With both masses 1, bounce 1 and closing -6, the impulse is 6 and the pair parts at 6; with
    // bounce 0 it is 3 and they move on together.
    const float impulse = -(1 + bounce) * closing / shares;
    first.Velocity = first.Velocity - normal * (impulse * firstShare);
    second.Velocity = second.Velocity + normal * (impulse * secondShare);
}

}  // namespace orvak
