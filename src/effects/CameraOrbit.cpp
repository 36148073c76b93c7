/*
 * Turns pointer input from two touch pads into movement of the cameras that look at the particles.
 * Drags and zooms act on the camera at once and also leave a speed behind, which Frame plays out
 * and slows down once the pointer rests. The turn is stored in the selected particle's camera,
 * while one field of view is kept here and written to all of them as a distance.
 */
#include "effects/CameraOrbit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/VFXManager.h"
#include "engine/Scene.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

constexpr float RotationSpeed = 0.2f;  // degrees for each unit dragged
constexpr float SteepestPitch = 90;
constexpr float MaxInertiaSpeed = 30;
constexpr float InertiaDecay = 1.2f, ZoomInertiaDecay = 8;  // a second

constexpr float BaseFOV = 45, NarrowestFOV = 15, WidestFOV = 90;
constexpr float ZoomDrift = 3;  // the speed that a zoom leaves behind, for each degree of it

constexpr Seconds MaxTapInterval = 0.2s;

constexpr float HalfDegree = std::numbers::pi_v<float> / 360;

// The cap on the share makes a long frame stop the motion rather than reverse it. Snapping small
// speeds to 0 lets Frame's test for rest succeed, which shrinking alone would hardly reach.
float Decayed(float speed, float share) {
    constexpr float Still = 0.01f;
    return std::abs(speed) < Still ? 0 : speed * (1 - std::min(share, 1.f));
}

}  // namespace

CameraOrbit::CameraOrbit(MM& mm, const OrbitWidgets& widgets) : Manager(mm), fieldOfView(BaseFOV) {
    for (TouchPad* pad : {widgets.Stage, widgets.Camera}) {
        pad->OnPress += [this] { Press(); };
        pad->OnDrag += [this](Point by) { Drag(by); };
        pad->OnZoom += [this](float factor) { Zoom(factor); };
    }
}

// Juno alone doesn't keep the way it was turned.
void CameraOrbit::Start() {
    Effect& juno = mm.RM->EffectOf(Particle::Juno);
    // The distance is left alone, as it carries the shared zoom. The handler holds a reference, so
    // the camera must outlive it.
    juno.OnHidden() += [&eye = juno.SeenThrough->Eye] { eye.Yaw = eye.Pitch = 0; };
}

void CameraOrbit::SetParticleRotation(bool enabled) {
    mm.hasTriggeredRotationOption = true;
    mm.particleRotationEnabled = enabled;
}

bool CameraOrbit::IsOn() const {
    return mm.particleRotationEnabled && !mm.MN->fullScreenMenuIsOpen();
}

void CameraOrbit::Press() {
    if (!IsOn()) return;
    // Stops the spin, but lets a zoom drift on.
    currentInertiaSpeed = 0;
    if (!secondTapBy.HasPassed(scene.Now())) {
        ResetRotationAndFOV();
        secondTapBy = {};
    } else {
        secondTapBy.Restart(scene.Now(), MaxTapInterval);
    }
}

void CameraOrbit::Drag(Point by) {
    if (!IsOn() || by == Point{}) return;
    const Point turn{by.X * RotationSpeed, by.Y * RotationSpeed}, before = dragged.value_or(Point{});
    Rotate(turn);
    // Several drags can arrive in one frame, so they are summed until Frame takes them.
    dragged = {before.X + turn.X, before.Y + turn.Y};
}

void CameraOrbit::Zoom(float factor) {
    if (!IsOn() || !(factor > 0)) return;
    const float before = fieldOfView;
    // Scales the visible size, not the angle: a factor of 2 takes 45 degrees to about 23.4. The
    // drift is then measured after clamping, so a zoom against a limit leaves none.
    SetFieldOfView(std::atan(std::tan(fieldOfView * HalfDegree) / factor) / HalfDegree);
    currentZoomInertiaSpeed = (fieldOfView - before) * ZoomDrift;
    currentInertiaSpeed = 0;
}

void CameraOrbit::Frame(Seconds elapsed) {
    if (const std::optional<Point> turn = std::exchange(dragged, {})) {
        // The direction keeps its length, so it counts twice: a turn of (3, 4) has speed 5 and
        // spins on at (15, 20) degrees a second.
        inertiaRotation = *turn;
        currentInertiaSpeed = std::min(std::hypot(turn->X, turn->Y), MaxInertiaSpeed);
        return;
    }
    // While rotation is off the speeds are kept, and the motion resumes afterwards.
    if ((currentInertiaSpeed == 0 && currentZoomInertiaSpeed == 0) || !IsOn()) return;

    const auto time = static_cast<float>(elapsed.count());
    Rotate({inertiaRotation.X * currentInertiaSpeed * time, inertiaRotation.Y * currentInertiaSpeed * time});
    SetFieldOfView(fieldOfView + currentZoomInertiaSpeed * time);
    currentInertiaSpeed = Decayed(currentInertiaSpeed, time * InertiaDecay);
    currentZoomInertiaSpeed = Decayed(currentZoomInertiaSpeed, time * ZoomInertiaDecay);
}

void CameraOrbit::Rotate(Point degrees) {
    Camera& eye = mm.RM->EffectOf(mm.ParticleSelected).SeenThrough->Eye;
    // Wraps the yaw into -180 to 180: 170 plus 20 gives -170.
    eye.Yaw = std::remainder(eye.Yaw + degrees.X, 360.f);
    eye.Pitch = std::clamp(eye.Pitch + degrees.Y, -SteepestPitch, SteepestPitch);
}

void CameraOrbit::SetFieldOfView(float degrees) {
    fieldOfView = std::clamp(degrees, NarrowestFOV, WidestFOV);
    const float distance = std::tan(fieldOfView * HalfDegree) / std::tan(BaseFOV * HalfDegree);
    for (const Particle particle : EveryParticle) mm.RM->EffectOf(particle).SeenThrough->Eye.Distance = distance;
}

void CameraOrbit::ResetRotationAndFOV() {
    mm.RM->EffectOf(mm.ParticleSelected).SeenThrough->Eye = {};
    // Must come after the camera is cleared, which wipes its distance too.
    SetFieldOfView(BaseFOV);
    currentInertiaSpeed = currentZoomInertiaSpeed = 0;
}

}  // namespace orvak
