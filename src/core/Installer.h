#pragma once

#include <functional>
#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Hooks.h"
#include "core/MM.h"
#include "engine/View.h"

namespace orvak {

class Component;

// The drawing order of the screens, from the bottom up. Within a layer, screens are drawn in the order their features
// install them, so a menu that opens inside another is installed after it.
enum class Layer {
    Backdrop,
    Particles,  // the effects on the stage
    // Over the effects and under the main screen: the particle area's level-up boxes, which pass behind what stands on
    // the stage, its counters, buttons and presents, rather than over them.
    OverParticles,
    MainScreen,
    OverMainScreen,  // over the main screen and under every menu
    CameraMode,
    Menus,      // the full-screen menus
    MenusOver,  // the pages that open over whatever menu is open
    OverMenus,  // what shows over any menu: the menus' level-up boxes, the buy-max circle, the hold indicator
    ScreenSaver,
    PopUps,  // the level-up panel, the hard reset's confirmation, the tutorial
    FirstRunPopUps,
    Welcome,      // the welcome back, over the pop-ups
    StartPanels,  // the title, the news and the warning, over everything at start-up
    Messages,     // timed messages such as "Saved"
    Darkening,    // the battery saver's dimming, over it all
};

// What a feature's install function is handed: the game it joins, the widgets that its screens fill and its manager
// reads, its place in the drawing order, and the broadcasts it hooks into. Every screen is built before any manager
// is made, so a screen can fill another feature's widgets (a dot on the main screen's button) and the manager still
// gets them whole.
class Installer {
public:
    explicit Installer(MM& mm) : mm(mm), hooks(mm.Hooks) {}

    MM& mm;
    Broadcasts& hooks;

    // The one set of widgets of this kind in the game, made empty on first use. A screen fills it; a manager copies it.
    // A kind belongs to one feature: one that two features would fill apart is a struct of its own (`SettingsWidgets`).
    template <class W>
    W& Widgets() {
        std::shared_ptr<void>& slot = widgets[std::type_index(typeid(W))];
        if (!slot) slot = std::make_shared<W>();
        return *static_cast<W*>(slot.get());
    }

    // A screen of the feature, built with the others, in its layer.
    void Screen(Layer layer, std::function<View()> build) { screens.push_back({layer, std::move(build)}); }

    // The feature's manager, made once every screen is built: `slot` is its place in MM. Arguments are copied; pass
    // widgets with std::cref so that the manager gets them as the screens left them.
    template <class T, class... Args>
    void Manager(T*& slot, Args... args) {
        makers.push_back([&slot, args...](MM& game) {
            auto manager = std::make_unique<T>(game, args...);
            slot = manager.get();
            return std::unique_ptr<Component>(std::move(manager));
        });
    }

    // The same, for a manager whose arguments must be put together once the screens are built.
    template <class T, class Make>
    void MakeManager(T*& slot, Make make) {
        makers.push_back([&slot, make = std::move(make)](MM&) {
            std::unique_ptr<T> manager = make();
            slot = manager.get();
            return std::unique_ptr<Component>(std::move(manager));
        });
    }

    // Builds the screens of these layers under `root` ahead of the others, for a first frame that shows only them.
    void BuildFirst(Node& root, std::span<const Layer> layers);

    // Builds every screen not yet built under `root`, each in its place in drawing order, then makes the managers in
    // the order they were installed, which is the order they start and get their frames in.
    void Finish(Node& root, std::vector<std::unique_ptr<Component>>& managers);

private:
    struct PendingScreen {
        Layer layer;
        std::function<View()> build;
        Node* built = nullptr;
    };

    std::unordered_map<std::type_index, std::shared_ptr<void>> widgets;
    std::vector<PendingScreen> screens;
    std::vector<std::function<std::unique_ptr<Component>(MM&)>> makers;
};

// How a feature joins a game: one function in its folder that installs its screens, its manager and its hooks.
using Feature = void (*)(Installer&);

}  // namespace orvak
