#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Manager.h"
#include "events/EventScene.h"
#include "events/LoadingScreen.h"

namespace orvak {

class Button;

struct EventSwitchWidgets {
    Node* Cover = nullptr;          // the loading cover over the station
    Button* EventButton = nullptr;  // on the main screen, while an event is on
};

// Moves the player between the station and an event's scene, behind the loading cover. The event's scene is built on
// boarding and destroyed on leaving; the station's scene is hidden the while, never stopped, so that its clock, its
// automation and its saves go on. Both ways save first, with force, so that the file always holds the latest state;
// a press while a switch is under way does nothing.
class SceneManager_Events : public Manager {
public:
    // Builds an event's scene on the game's machine, its screens and components made and its cover shown.
    using Builder = std::function<std::unique_ptr<EventScene>(MM&)>;

    SceneManager_Events(MM& mm, const EventSwitchWidgets& widgets, std::map<std::string, Builder, std::less<>> scenes);

    // The main game's scene, as the events name it.
    static constexpr std::string_view MainSceneEvent = "MainSceneEvent";

    void LoadEventSceneButton(std::string sceneToLoad);
    void LoadMainSceneButton();

    bool Switching() const { return switching; }
    EventScene* Aboard() const { return aboard.get(); }

    // Shows the event button while an event is on.
    void ShowEventButton();

private:
    void Start() override;
    Routine ToEvent(std::string sceneToLoad);
    Routine ToMainScene();

    const EventSwitchWidgets widgets;
    const std::map<std::string, Builder, std::less<>> scenes;
    std::unique_ptr<EventScene> aboard;
    LoadingScreen loading;
    bool switching = false;
};

}  // namespace orvak
