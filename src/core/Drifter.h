#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Node.h"

namespace orvak {

// Keeps a node wandering over the canvas: it bounces off the edges, is braked when fast and kicked when slow. The node
// has a set width, and stands at the top left corner of a free layer as large as the canvas.
class Drifter : public Component {
public:
    // Speeds are in units a second; a push of 50 changes one by 1. A fast node is braked by 50 to 140, a slow one
    // kicked by the kicks' range. Back, toward the top left, the exit button's softest brake and kick are a step or two
    // harder than forward: it is pushed a little more toward the top left than away.
    struct Habit {
        int FirstPush;
        float Low, High;
        int SoftestKick, HardestKick;
        int SoftestBrakeBack, SoftestKickBack;
    };
    static constexpr Habit Floater{2500, 10, 45, 50, 140, 50, 50};
    static constexpr Habit Plain{2000, 10, 45, 50, 140, 50, 50};
    static constexpr Habit ExitButton{4000, 50, 125, 200, 560, 51, 202};

    // It is steered only while `running` says so.
    Drifter(Scene& scene, Node& node, Habit habit, std::function<bool()> running);

    Point Position;

    // The push the node gets along one axis at that speed, drawn afresh.
    float PushFor(float speed);

protected:
    void Shown() override;
    virtual void Place() {}

    Node& node;

private:
    void FixedStep() override;
    void AddSomeForce();
    Routine CheckVelocity();
    void CheckBoundaries();

    const Habit habit;
    const std::function<bool()> running;
    Point velocity, force;
};

// A drifter of the screen saver, which often starts from a random place. An exit button also draws one of its icons.
class ScreenSaver : public Drifter {
public:
    static constexpr int IconCount = 31;

    ScreenSaver(Scene& scene, Node& node, std::function<bool()> running, std::function<void(int)> showIcon = {});

    // The exit button's icon, from 1.
    int ImageIndex = 0;

private:
    void Place() override;
    Routine ComeIn();

    const std::function<void(int)> showIcon;
};

}  // namespace orvak
