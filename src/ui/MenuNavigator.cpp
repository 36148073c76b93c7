/*
 * Keeps an open flag for each menu and turns changes of the flags into what the player sees:
 * panels, the main screen, rendering and the main particles. Open and Dismiss follow the rows of
 * Menu.cpp, and Close is a Dismiss that may then lead on to ReturnsTo. Owners attach a panel with
 * callbacks; one shared page stands in for open menus that have no owner. Flags must change before
 * the canvas setters and ShowNotBuilt run, since those work out the screen from them.
 */
#include "ui/MenuNavigator.h"

#include <algorithm>
#include <cassert>

#include "automation/HoldToBuy.h"
#include "core/MaxBuyCircle.h"
#include "effects/BatterySettings.h"
#include "effects/VFXManager.h"
#include "loop/CameraMode.h"
#include "loop/MainScreen.h"
#include "loop/StartGameSetter.h"
#include "progression/PlayerManager.h"
#include "records/TutorialHandler.h"

namespace orvak {

using enum MenuRow::Opens;

MenuNavigator::MenuNavigator(MM& mm, const NavigatorWidgets& widgets, const HostPlaces& places)
    : Manager(mm), widgets(widgets), places(places) {
    // One button serves whichever menu the page stands for, so that is looked up at the tap. The
    // page must show only while NotBuiltMenu finds a row, as the result is dereferenced.
    widgets.NotBuilt.Close->OnClick += [this] { Close(NotBuiltMenu()->Id); };
}

void MenuNavigator::Attach(Menu menu, Owner owner) {
    owner.Widgets.Close->OnClick += [this, menu] { Close(menu); };
    places.Furnish(menu, HostPlaces::Room::Over, *owner.Widgets.Panel);
    places.Furnish(menu, HostPlaces::Room::Shelf, *owner.Widgets.Panel);
    SetPageWidth(*owner.Widgets.Panel, menuWidth);
    // The move comes last because the lines above still read the owner's widgets. Attach a menu
    // once: emplace keeps the first owner.
    owners.emplace(menu, std::move(owner));
}

void MenuNavigator::Opens(Button& button, Menu menu, std::function<bool()> unless) {
    button.OnClick += [this, menu, unless = std::move(unless)] {
        if (!unless || !unless()) Open(menu);
    };
    Leads(button, menu);
}

const Node* MenuNavigator::PanelOf(Menu menu) const {
    const auto owner = owners.find(menu);
    return owner == owners.end() ? nullptr : owner->second.Widgets.Panel;
}

void MenuNavigator::Open(Menu menu) {
    const MenuRow& row = RowOf(menu);
    // Asked before the parent opens, so that with 4 shares a call for LoopTechs leaves the screen
    // alone instead of bringing up Ouroboros.
    if (row.Allowed && !row.Allowed(mm)) return;
    if (row.Opening == Inside && !IsOpen(*row.Parent)) {
        Open(*row.Parent);
        if (!IsOpen(*row.Parent)) return;
    }

    const bool takesOver = TakesOverScreen(menu);
    if (takesOver && row.Opening != OverPanels) {
        // While the others close, this makes aMiscRendMenuIsOpen answer true for a menu that
        // renders, so Dismiss doesn't switch the main particles on just before they must go off.
        RendMenuPreOpen = row.Renders;
        CloseAllUpgradesMenus(false, row.Opening == OverPlayerMenu && IsOpen(Menu::Player));
        RendMenuPreOpen = false;
    }
    open[menu] = true;
    if (takesOver) OpenAnUpgradeMenuCanvasSetter();

    if (const auto owner = owners.find(menu); owner != owners.end()) {
        owner->second.Opened();
        owner->second.Widgets.Panel->Show();
        mm.TUT->MenuOpened(menu);
    }
    ShowNotBuilt();
}

void MenuNavigator::OpenOverPlayerMenu(Menu menu) {
    assert(RowOf(menu).Opening == OverPlayerMenu);
    Open(Menu::Player);
    Open(menu);
}

void MenuNavigator::OpenAlone(Menu menu) {
    assert(RowOf(menu).Opening == Inside);
    if (IsOpen(menu)) return;
    open[menu] = openedAlone[menu] = true;
    if (const auto owner = owners.find(menu); owner != owners.end()) {
        owner->second.Opened();
        owner->second.Widgets.Panel->Show();
    }
    ShowNotBuilt();
}

void MenuNavigator::Close(Menu menu) {
    if (!IsOpen(menu)) return;
    // Read before Dismiss, which clears the flag.
    const bool alone = openedAlone[menu];
    Dismiss(menu);
    if (const std::optional<Menu> next = RowOf(menu).ReturnsTo; next && !alone && !mm.SR_inProgress) Open(*next);
}

// Closes a menu with its children, children first, and ignores ReturnsTo. Close-all and load use
// it for that reason: with Close, dismissing DataCubes could open ResetSim.
void MenuNavigator::Dismiss(Menu menu) {
    if (!IsOpen(menu)) return;
    for (const MenuRow& row : MenuRows()) {
        if (row.Parent == menu) Dismiss(row.Id);
    }
    open[menu] = openedAlone[menu] = false;
    if (TakesOverScreen(menu)) CloseAnUpgradeMenuCanvasSetter();
    // Closing PerkTree inside Singularity leaves the particles off, because Singularity renders
    // too and is still open.
    if (RowOf(menu).Renders && !aMiscRendMenuIsOpen()) mm.RM->MainParticleVFX_On();

    if (const auto owner = owners.find(menu); owner != owners.end()) {
        owner->second.Closed();
        owner->second.Widgets.Panel->Hide();
    }
    ShowNotBuilt();
}

// After a reset the Data Cube menu lies over the reset's own screen, which must stay as it is.
bool MenuNavigator::TakesOverScreen(Menu menu) const {
    const MenuRow::Opens opening = RowOf(menu).Opening;
    return opening != Inside && opening != Over && !(menu == Menu::DataCubes && mm.SR_inProgress);
}

void MenuNavigator::CloseAllUpgradesMenus(bool toMainScreen, bool skipPlayerMenu) {
    mm.Hooks.CloseAll.Run(ClosePhase::Sheets, ClosePhase::Sheets);
    for (const MenuRow& row : MenuRows()) {
        const bool spared = skipPlayerMenu && (row.Id == Menu::Player || row.Opening == OverPlayerMenu);
        if (!spared) Dismiss(row.Id);
    }
    if (toMainScreen && !skipPlayerMenu && !aMiscRendMenuIsOpen()) isOnMainScreenBool = true;
    mm.Hooks.CloseAll.Run(ClosePhase::Panels, ClosePhase::Panels);
}

void MenuNavigator::CheckEverything() {
    for (const MenuRow& row : MenuRows()) {
        if (row.ClosedByLoad) Dismiss(row.Id);
    }
    for (Node* panel : hiddenOnLoad) panel->Hide();
}

void MenuNavigator::ResetUICommon() {
    mm.BS->PostProcessingChecker();
    // Must come before the next steps: dismissing a menu can switch the main particles on and show
    // the main screen, and both have to end up off.
    CloseAllUpgradesMenus(false, false);
    mm.RM->MainParticleVFX_Off();
    mm.Cam->ResetSecret();
    Canvas1GroupDisable();
}

void MenuNavigator::SimulationResetUISetter() {
    ResetUICommon();
}

void MenuNavigator::SingularityEventUISetter() {
    ResetUICommon();
}

void MenuNavigator::PostResetEventBatcher(bool singularityReset) {
    // Cleared before the hooks run, so that whatever they open or close is treated as outside a
    // reset.
    mm.SE_inProgress = mm.SR_inProgress = false;
    mm.Hooks.AfterReset(singularityReset ? ResetDepth::Singularity : ResetDepth::Simulation);
}

void MenuNavigator::OpenAnUpgradeMenuCanvasSetter() {
    mm.MBC->StopMaxBuy();
    mm.holdToBuy->StopAllHolds();
    // Under the player menu, and what opens over it, the particles go on as they were.
    if (aMiscRendMenuIsOpen()) {
        // A menu with effects needs rendering to run, but without the main screen's particles
        // behind it.
        mm.RM->UnPauseRendering();
        mm.RM->MainParticleVFX_Off();
    } else if (!IsOpen(Menu::Player)) {
        mm.RM->PauseRendering();
    }
    Canvas1GroupDisable();
}

void MenuNavigator::CloseAnUpgradeMenuCanvasSetter() {
    mm.MBC->StopMaxBuy();
    if (IsOpen(Menu::Player)) {
        mm.PM->PMTextUpdater();
        return;
    }
    mm.RM->UnPauseRendering();
    Canvas1GroupEnable();
    mm.Main->UpdateAllMainScreenText(true, false);
}

void MenuNavigator::LandscapeModeToggle(std::optional<float> width) {
    // Kept so that Attach can give the same width to a menu that arrives later.
    menuWidth = width;
    SetPageWidth(*widgets.NotBuilt.Panel, width);
    for (const auto& [menu, owner] : owners) SetPageWidth(*owner.Widgets.Panel, width);
}

void MenuNavigator::Canvas1GroupEnable() {
    isOnMainScreenBool = true;
    widgets.Canvas1Group->SetGroupShown(true);
}

void MenuNavigator::Canvas1GroupDisable() {
    isOnMainScreenBool = false;
    widgets.Canvas1Group->SetGroupShown(false);
}

template <class Test>
bool MenuNavigator::AnyOpen(Test test) const {
    return std::ranges::any_of(MenuRows(), [&](const MenuRow& row) { return IsOpen(row.Id) && test(row); });
}

bool MenuNavigator::fullScreenMenuIsOpen() const {
    return AnyOpen([](const MenuRow&) { return true; });
}

bool MenuNavigator::aBulkBuyMenuIsOpen() const {
    return AnyOpen([](const MenuRow& row) { return row.Listed == MenuRow::Lists::BulkBuy; });
}

bool MenuNavigator::aMiscRendMenuIsOpen() const {
    return RendMenuPreOpen || mm.SGS->Resetting() || AnyOpen([](const MenuRow& row) { return row.Renders; });
}

bool MenuNavigator::isOnMainScreenCalc() const {
    if (isOnMainScreenBool) return true;
    // Menus listed as Neither don't count here: with just Ouroboros open the flag is false, yet
    // the answer is true unless the screen saver is on.
    return !mm.Cam->ScreenSaverOn && !AnyOpen([](const MenuRow& row) { return row.Listed != MenuRow::Lists::Neither; });
}

// A built menu open inside one that isn't stands in its place, as it would inside the real one.
const MenuRow* MenuNavigator::NotBuiltMenu() const {
    const auto builtInside = [this](Menu parent) {
        return AnyOpen([this, parent](const MenuRow& row) { return row.Parent == parent && owners.contains(row.Id); });
    };
    // The first match is the innermost, since children come before parents: with PerkTree and
    // Singularity both open and without owners, the page shows PerkTree.
    for (const MenuRow& row : MenuRows()) {
        if (IsOpen(row.Id) && !owners.contains(row.Id) && !builtInside(row.Id)) return &row;
    }
    return nullptr;
}

void MenuNavigator::ShowNotBuilt() {
    const MenuRow* row = NotBuiltMenu();
    widgets.NotBuilt.Panel->SetActive(row);
    if (!row) return;
    widgets.NotBuiltTitle->SetText(Capitals(row->Title));
    widgets.NotBuiltIcon->SetPicture(std::string(row->Look.Icon));
    widgets.NotBuiltIcon->SetColor(theme::Legible(row->Look.Accent));
}

}  // namespace orvak
