/*
 * Moves a node by adding up pushes and turning them into speed and then position at each fixed
 * step. Shown sets the start and the first push, and CheckVelocity adds a new push every two
 * seconds while running() holds. ScreenSaver changes only where the node starts and how it
 * appears.
 */
#include "core/Drifter.h"

#include <cmath>

#include "engine/Platform.h"
#include "engine/Scene.h"

namespace orvak {
namespace {

constexpr float Step = Scene::FixedStepLength.count();
constexpr float Clearance = 50;

// With no room between the bounds it still gives one of them.
void Bounce(float& position, float& speed, float low, float high) {
    if (position > low && position < high) return;
    // The sign is set, not flipped, so a node already heading back inside is not turned outward
    // again.
    speed = position <= low ? std::abs(speed) : -std::abs(speed);
    position = position <= low ? low : high;
}

}  // namespace

Drifter::Drifter(Scene& scene, Node& node, Habit habit, std::function<bool()> running)
    : Component(scene, node),
      Position{SmallestCanvas.X / 2, SmallestCanvas.Y / 2},
      node(node),
      habit(habit),
      running(std::move(running)) {}

void Drifter::Shown() {
    // The upper bound is exclusive, so each axis starts with a push backward, none or one forward.
    force.X = static_cast<float>(platform.RandomInt(-1, 2) * habit.FirstPush);
    force.Y = static_cast<float>(platform.RandomInt(-1, 2) * habit.FirstPush);
    Place();
    node.SetOffset(Position);
    AddSomeForce();
    Run(CheckVelocity());
}

void Drifter::FixedStep() {
    velocity = {velocity.X + force.X * Step, velocity.Y + force.Y * Step};
    // A push acts for one step only; the speed it gave remains.
    force = {};
    Position = {Position.X + velocity.X * Step, Position.Y + velocity.Y * Step};
    // Once running() says no, the node coasts on at its last speed, even past the edges.
    if (running()) CheckBoundaries();
    node.SetOffset(Position);
}

void Drifter::AddSomeForce() {
    force.X += PushFor(velocity.X);
    force.Y += PushFor(velocity.Y);
}

float Drifter::PushFor(float speed) {
    const auto draw = [this](int least, int most) { return platform.RandomInt(least, most + 1); };
    constexpr int HardestBrake = 140, SoftestBrake = 50;
    int push = 0;
    if (speed >= habit.High) push -= draw(habit.SoftestBrakeBack, HardestBrake);
    if (speed <= -habit.High) push += draw(SoftestBrake, HardestBrake);
    // At a speed of exactly 0 this kick and the next are both drawn, and the push is their
    // difference.
    if (speed >= 0 && speed <= habit.Low) push += draw(habit.SoftestKick, habit.HardestKick);
    if (speed <= 0 && speed >= -habit.Low) push -= draw(habit.SoftestKickBack, habit.HardestKick);
    return static_cast<float>(push);
}

Routine Drifter::CheckVelocity() {
    while (running()) {
        AddSomeForce();
        co_await Wait(2s);
    }
}

void Drifter::CheckBoundaries() {
    const float size = node.GetLayout().Width;
    const Point canvas = scene.CanvasSize();
    Bounce(Position.X, velocity.X, size, canvas.X - size);
    // The width serves as the height too. On a canvas 1,000 high, a node 100 wide keeps between
    // 100 and 850.
    Bounce(Position.Y, velocity.Y, size, canvas.Y - size - Clearance);
}

ScreenSaver::ScreenSaver(Scene& scene, Node& node, std::function<bool()> running, std::function<void(int)> showIcon)
    : Drifter(scene, node, showIcon ? ExitButton : Plain, std::move(running)), showIcon(std::move(showIcon)) {}

// It comes in a fiftieth of a second after it is placed, so that no frame shows it where it stood before.
Routine ScreenSaver::ComeIn() {
    co_await Wait(0.02s);
    node.SetAlpha(1);
}

void ScreenSaver::Place() {
    node.SetAlpha(0);
    Run(ComeIn());
    if (showIcon) showIcon(ImageIndex = platform.RandomInt(1, IconCount + 1));
    // Seven draws in ten keep the Position it already has.
    if (platform.RandomInt(0, 10) < 7) return;

    // With Clearance added, the start is no further out than the bounds CheckBoundaries keeps.
    const float margin = node.GetLayout().Width + Clearance;
    Position.X = static_cast<float>(platform.RandomBetween(margin, scene.CanvasSize().X - margin));
    Position.Y = static_cast<float>(platform.RandomBetween(margin, scene.CanvasSize().Y - margin));
}

}  // namespace orvak
