/*
 * Ties a component's life to its scene and, if it has a host, its hooks and routines to that
 * node's visibility.
 */
#include "engine/Component.h"

#include "engine/Scene.h"

namespace orvak {

Component::Component(Scene& scene) : scene(scene), platform(scene.GetPlatform()) {
    scene.components.push_back(this);
}

Component::Component(Scene& scene, Node& node) : Component(scene) {
    host = node.shared_from_this();
    // A hook can't be removed from the node, so it holds only a weak reference, which expires with
    // this component.
    self = std::make_shared<Component*>(this);
    node.OnShown() += [weak = std::weak_ptr(self)] {
        if (const auto alive = weak.lock(); alive && (*alive)->started) (*alive)->Shown();
    };
    node.OnHidden() += [weak = std::weak_ptr(self)] {
        if (const auto alive = weak.lock()) {
            (*alive)->StopAllRoutines();
            if ((*alive)->started) (*alive)->Hidden();
        }
    };
}

Component::~Component() {
    StopAllRoutines();
    scene.Forget(*this);
}

RoutineHandle Component::Run(Routine routine) {
    // While the host is hidden, the routine is dropped without running and the handle is empty.
    return IsAwake() ? scene.scheduler.Start(std::move(routine), this) : RoutineHandle();
}

void Component::StopAllRoutines() {
    scene.scheduler.StopAll(this);
}

bool Component::IsAwake() const {
    return !host || host->IsVisible();
}

void Component::Begin() {
    Start();
    // Set only after Start, so a host shown during Start leads to one Shown call, made below.
    started = true;
    if (host && host->IsVisible()) Shown();
}

}  // namespace orvak
