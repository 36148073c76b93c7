/*
 * Turns a node by whole degrees each frame, leaving the rest of its pose alone.
 */
#include "effects/kappa/GearRotate.h"

namespace orvak {

void GearRotate::Frame(Seconds) {
    // Adding 360 keeps a backward step in range: from 0, a step of -1 gives 359.
    rotateAMT = (rotateAMT + amtPerFrame % 360 + 360) % 360;
    Pose pose = gear.GetPose();
    pose.Degrees = static_cast<float>(rotateAMT);
    gear.SetPose(pose);
}

}  // namespace orvak
