#pragma once

#include <functional>
#include <map>

#include "core/Manager.h"
#include "kit/Panels.h"
#include "ui/HostPlaces.h"
#include "ui/Menu.h"

namespace orvak {

struct NavigatorWidgets {
    // The main screen as a whole, and two groups in it.
    Node* Canvas1Group = nullptr;
    Node* BottomMenuCanvasGroup = nullptr;
    Node* RightSideMenuCanvasGroup = nullptr;

    // The page that stands in for every menu that isn't built yet.
    PanelWidgets NotBuilt;
    Label* NotBuiltTitle = nullptr;
    Image* NotBuiltIcon = nullptr;
};

View NotBuiltScreen(NavigatorWidgets& widgets, const View& quickNav);

// Opens and closes the full-screen menus of Menu.h, and knows whether the main screen is in view.
class MenuNavigator : public Manager {
public:
    // A menu's page is furnished with what other features put on it (`places`) as its owner attaches it.
    MenuNavigator(MM& mm, const NavigatorWidgets& widgets, const HostPlaces& places);

    // A menu's owner hands over its panel when it starts. `Opened` runs before the panel shows.
    struct Owner {
        PanelWidgets Widgets;
        std::function<void()> Opened = [] {};
        std::function<void()> Closed = [] {};
    };
    void Attach(Menu menu, Owner owner);

    // The buttons that lead somewhere, recorded so that a tool can find its way by taps. A button that only opens a
    // menu is hooked up by `Opens`, which runs unless `unless` says the tap was something else (a long press). `Leads`
    // records a button hooked up by its owner, because its tap does more, or because it brings up what isn't a menu: a
    // sheet, a dialog, a button that was hidden. Call them from `Start`.
    struct Signpost {
        Button* From = nullptr;
        std::optional<Menu> ToMenu;
        Node* ToNode = nullptr;
    };
    void Opens(Button& button, Menu menu, std::function<bool()> unless = nullptr);
    void Leads(Button& button, Menu menu) { signposts.push_back({&button, menu, nullptr}); }
    void Leads(Button& button, Node& shown) { signposts.push_back({&button, std::nullopt, &shown}); }
    const std::vector<Signpost>& Signposts() const { return signposts; }
    const Node* PanelOf(Menu menu) const;  // null for a menu that isn't built

    // For a dialog or page that isn't a menu, but must not outlast a load.
    void HideOnLoad(Node& panel) { hiddenOnLoad.push_back(&panel); }

    // Opens a menu, and first the one it lies inside when that isn't open, as the player's way there would.
    void Open(Menu menu);
    // One of the player menu's own menus, with the player menu brought up under it. Opened alone, such a menu
    // covers whatever was open, and Back leads out of it; over the player menu, Back leads there.
    void OpenOverPlayerMenu(Menu menu);
    // A menu that lies inside another, brought up on its own over whatever is on screen, with only its owner's own
    // opening, and closing it leads back there: the screen after a Singularity Event shows the perk tree so, and the
    // tree its help.
    void OpenAlone(Menu menu);
    void Close(Menu menu);  // as by its close button
    void CloseAllUpgradesMenus(bool toMainScreen, bool skipPlayerMenu);
    void CheckEverything();

    // A reset's own screen takes the place of the main screen, and the continue button brings that back.
    void SimulationResetUISetter();
    void SingularityEventUISetter();
    void PostResetEventBatcher(bool singularityReset);

    bool IsOpen(Menu menu) const { return open[menu]; }
    bool fullScreenMenuIsOpen() const;
    bool aBulkBuyMenuIsOpen() const;
    bool aMiscRendMenuIsOpen() const;

    // Whether the main screen's texts and effects need looking after.
    bool isOnMainScreenCalc() const;
    bool isOnMainScreenBool = false;

    // In a wide window the menus take a column of this width, and at 0 all of it; with none they are as they were made.
    void LandscapeModeToggle(std::optional<float> width);

    void Canvas1GroupEnable();
    void Canvas1GroupDisable();
    void BottomMenuCanvasGroupEnable() { widgets.BottomMenuCanvasGroup->SetGroupShown(true); }
    void BottomMenuCanvasGroupDisable() { widgets.BottomMenuCanvasGroup->SetGroupShown(false); }
    void RightSideMenuCanvasGroupEnable() { widgets.RightSideMenuCanvasGroup->SetGroupShown(true); }

    // Brings the main screen back, unless the player menu lies under the menu that has closed.
    void CloseAnUpgradeMenuCanvasSetter();

private:
    void OpenAnUpgradeMenuCanvasSetter();
    void ResetUICommon();
    void Dismiss(Menu menu);
    bool TakesOverScreen(Menu menu) const;
    const MenuRow* NotBuiltMenu() const;  // the open one that the shared page stands for
    void ShowNotBuilt();

    template <class Test>
    bool AnyOpen(Test test) const;

    const NavigatorWidgets widgets;
    const HostPlaces places;
    std::map<Menu, Owner> owners;
    std::vector<Node*> hiddenOnLoad;
    std::vector<Signpost> signposts;
    Numbered<bool, Menu::ParticleSelection, Menu::Player> open;
    Numbered<bool, Menu::ParticleSelection, Menu::Player> openedAlone;  // closing it leads back to what it lay over
    std::optional<float> menuWidth;
    bool RendMenuPreOpen = false;  // a menu with effects of its own is about to open
};

}  // namespace orvak
