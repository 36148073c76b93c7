#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Layout.h"
#include "engine/Time.h"

namespace orvak {

// A body of a world, by the number it was given. It means nothing once the body is removed, and is never reused.
using BodyId = int;

struct BodyOptions {
    Point Position;
    float Radius = 10;
    float Mass = 1;
    bool Falls = false;  // pulled by the world's gravity
    float Bounce = 1;    // the share of its speed across a wall or another body that it keeps off it
};

// A rectangle of a world, from its top left to its bottom right.
struct Area {
    Point From, To;
    bool operator==(const Area&) const = default;
};

// A small world of round bodies in a box, for the scenes that want things to fly and bump: each body has a velocity and
// a circle, the box's four walls keep them in, and trigger areas say when a body first touches them. It moves only when
// stepped, a fixed length at a time, so the same steps give the same world. Lengths are whatever units its owner draws
// it in, y running down.
class PhysicsWorld {
public:
    // `gravity` pulls down the bodies that fall, in units a second a second.
    explicit PhysicsWorld(Point size, float gravity = 0) : size(size), gravity(gravity) {}

    Point Size() const { return size; }

    BodyId Add(const BodyOptions& options);
    void Remove(BodyId body);
    bool Has(BodyId body) const { return Find(body) != nullptr; }
    std::size_t BodyCount() const { return bodies.size(); }

    // What is asked of a body that isn't there answers nothing and changes nothing.
    Point PositionOf(BodyId body) const;
    Point VelocityOf(BodyId body) const;
    void SetPosition(BodyId body, Point position);
    void SetVelocity(BodyId body, Point velocity);
    // Changes its velocity by the impulse over its mass, at once.
    void ApplyImpulse(BodyId body, Point impulse);

    // A body without its collider goes through the walls, the other bodies and the trigger areas alike.
    void SetCollides(BodyId body, bool collides);

    // An area that tells `OnTrigger` when a colliding body first overlaps it; the tag says which area that was.
    void AddTrigger(Area area, std::string tag);
    std::function<void(BodyId, std::string_view tag)> OnTrigger;

    // Moves every body on by `length`: gravity, then motion, then the walls and the bodies it meets, then the triggers,
    // whose calls come last and may remove bodies.
    void Step(Seconds length);

private:
    struct Body {
        BodyId Id;
        BodyOptions Shape;
        Point Velocity;
        bool Collides = true;
        std::vector<bool> Inside;  // by trigger, since the last step
    };
    struct Trigger {
        Area Where;
        std::string Tag;
    };

    Body* Find(BodyId body);
    const Body* Find(BodyId body) const;
    void KeepInBox(Body& body) const;
    static void Separate(Body& first, Body& second);

    Point size;
    float gravity;
    std::vector<Body> bodies;  // in the order they were added, which is the order they are worked in
    std::vector<Trigger> triggers;
    BodyId nextId = 1;
};

}  // namespace orvak
