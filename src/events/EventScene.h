#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace orvak {

// An event's own scene: its tree and the components that run it, built on boarding and destroyed on leaving. The
// components go before the scene they live in. The event's screens end with its loading cover, which stands over all
// of them as the scene is shown, until the switch takes it away.
struct EventScene {
    explicit EventScene(Platform& platform) : Stage(platform) {}
    virtual ~EventScene() = default;
    EventScene(const EventScene&) = delete;
    EventScene& operator=(const EventScene&) = delete;

    Scene Stage;
    std::vector<std::unique_ptr<Component>> Components;
    Node* Cover = nullptr;
    // Where the station's notice that saves fail stands while the scene is shown: room of its own in the scene's
    // layout, so that it lies over nothing the player reads there.
    Node* NoticeRoom = nullptr;
};

}  // namespace orvak
