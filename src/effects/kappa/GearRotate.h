#pragma once

#include "engine/Component.h"
#include "engine/Node.h"

namespace orvak {

// A gear that turns by a few degrees every frame while it shows.
class GearRotate : public Component {
public:
    GearRotate(Scene& scene, Node& gear) : Component(scene, gear), gear(gear) {}

    int amtPerFrame = 1;  // degrees a frame
    // Degrees turned since the last full turn. It wraps at 360, whatever the step, so that it never grows past a turn.
    int rotateAMT = 0;

private:
    void Frame(Seconds elapsed) override;

    Node& gear;
};

}  // namespace orvak
