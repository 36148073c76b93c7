#pragma once

#include "core/Manager.h"
#include "engine/Deadline.h"
#include "engine/Widgets.h"

namespace orvak {

struct OrbitWidgets {
    TouchPad* Stage = nullptr;   // on the main screen
    TouchPad* Camera = nullptr;  // in camera mode
};

// Lets the player turn the particle on show, fling it into a spin and zoom in on it. Each particle keeps the way it was
// turned, and all share the zoom. Nothing of it is saved.
class CameraOrbit : public Manager {
public:
    CameraOrbit(MM& mm, const OrbitWidgets& widgets);

    void SetParticleRotation(bool enabled);
    void ResetRotationAndFOV();

private:
    void Start() override;
    void Frame(Seconds elapsed) override;

    bool IsOn() const;
    void Press();
    void Drag(Point by);
    void Zoom(float factor);
    void Rotate(Point degrees);
    void SetFieldOfView(float degrees);

    float fieldOfView;
    Deadline secondTapBy;  // a tap before it, after a first, puts the camera back

    // What the pointer did in this frame, and what goes on when it stops.
    std::optional<Point> dragged;
    Point inertiaRotation;
    float currentInertiaSpeed = 0;
    float currentZoomInertiaSpeed = 0;  // degrees a second; below 0 is closer
};

}  // namespace orvak
