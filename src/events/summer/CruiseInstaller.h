#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/View.h"
#include "events/summer/Cruise.h"

namespace orvak {

// What a part of the cruise is handed as its scene is built, as a feature of the station is by `Installer`: the visit,
// the widgets its screens fill and its component reads, the places of the deck its screens go into, and the hooks.
// Every screen is built before any component is made, so that a screen may fill another part's widgets.
class CruiseInstaller {
public:
    explicit CruiseInstaller(Cruise& cruise) : cruise(cruise), hooks(cruise.hooks) {}

    Cruise& cruise;
    CruiseHooks& hooks;

    // The one set of widgets of this kind aboard, made empty on first use.
    template <class W>
    W& Widgets() {
        std::shared_ptr<void>& slot = widgets[std::type_index(typeid(W))];
        if (!slot) slot = std::make_shared<W>();
        return *static_cast<W*>(slot.get());
    }

    // A screen of the part, laid into its place; places that take several lay them in the order they install.
    void Screen(CruisePlace place, std::function<View()> build) { screens.push_back({place, std::move(build)}); }

    // The part's component, made once every screen stands: `T(cruise, args...)`, put in its slot of the visit.
    // Arguments are copied; pass widgets with std::cref so that the component gets them as the screens left them.
    template <class T, class... Args>
    void Component(T*& slot, Args... args) {
        makers.push_back([&slot, args...](Cruise& visit) {
            auto component = std::make_unique<T>(visit, args...);
            slot = component.get();
            return std::unique_ptr<orvak::Component>(std::move(component));
        });
    }

    // The same for a part that no other calls, and so has no slot.
    template <class T, class... Args>
    void Component(Args... args) {
        makers.push_back([args...](Cruise& visit) -> std::unique_ptr<orvak::Component> {
            return std::make_unique<T>(visit, args...);
        });
    }

    struct PlacedScreen {
        CruisePlace place;
        std::function<View()> build;
    };
    const std::vector<PlacedScreen>& Screens() const { return screens; }

    // Makes the components in the order they were installed, which is the order they start in.
    std::vector<std::unique_ptr<orvak::Component>> MakeComponents() const {
        std::vector<std::unique_ptr<orvak::Component>> made;
        for (const auto& make : makers) made.push_back(make(cruise));
        return made;
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> widgets;
    std::vector<PlacedScreen> screens;
    std::vector<std::function<std::unique_ptr<orvak::Component>(Cruise&)>> makers;
};

}  // namespace orvak
