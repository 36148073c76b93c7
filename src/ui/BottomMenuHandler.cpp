/*
 * Runs the bottom bar: taps on its buttons open and close the particle sheets, the market sheet
 * and the upgrade selection, and taps on a lock show a timed hint. An opener first has the
 * navigator close the other menus, then shows its sheet, then refreshes the bar. That order
 * matters, because the bar's Close buttons are set from what is open at that moment.
 */
#include "ui/BottomMenuHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "automation/HoldToBuy.h"
#include "core/MaxBuyCircle.h"
#include "core/TimedRoutines.h"
#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "progression/OpeningLevels.h"
#include "records/TutorialHandler.h"
#include "ui/ButtonRecoloring.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

constexpr Seconds HintTime = 3s;

}  // namespace

BottomMenuHandler::BottomMenuHandler(MM& mm, const BottomMenuWidgets& widgets) : Manager(mm), widgets(widgets) {
    for (const Particle particle : EveryParticle) {
        const BarSlot& slot = widgets.ParticleButtons[particle];
        slot.Open->OnClick += [this, particle] { OpenUpgradePanel(particle); };
        slot.Close->OnClick += [this, sheet = widgets.ParticleSheets[particle]] { ClosePanel(*sheet); };
    }
    widgets.Market.Open->OnClick += [this] { OpenMarketButton(); };
    widgets.Market.Close->OnClick += [this, sheet = widgets.MarketSheet] { ClosePanel(*sheet); };
    widgets.Upgrades.Open->OnClick += [this] { OpenUpgradeMenuSelectionButton(); };
    widgets.Upgrades.Close->OnClick += [this] { CloseUpgradeMenuSelection(); };
    // The reset is a menu of the navigator and not a sheet of this bar, so the bar's own sheets
    // are closed here first.
    widgets.Reset.Open->OnClick += [this, &mm] {
        CloseUpgradeMenuSelection();
        mm.MN->Open(Menu::ResetSim);
    };

    // The levels are written into the texts once, at construction, and each handler keeps its own
    // copy.
    const std::pair<Button*, std::string> locks[] = {
        {widgets.Market.Lock, fmt::format("The market opens at level {}.", OpensAt.PlayerMenuAndMarket)},
        {widgets.Upgrades.Lock, fmt::format("The upgrades open at level {}.", OpensAt.Upgrades)},
        {widgets.Reset.Lock, fmt::format("The simulation reset opens at level {}.", OpensAt.ResetSim)},
    };
    for (const auto& [lock, opens] : locks) {
        // Selling is the only source of experience, so the hint also says how to get there.
        lock->OnClick += [this, text = opens + " Selling Energy raises your level."] {
            // A hint still running is ended first, so that a single routine at a time drives the
            // shared text and box.
            hint.Stop();
            // Here "widgets" alone would name the constructor's parameter, which the lambda does
            // not capture.
            this->widgets.Hint->Hide();
            hint = Run(ShowNotification(*this->widgets.HintText, text, *this->widgets.Hint, HintTime));
        };
    }
}

void BottomMenuHandler::Start() {
    for (const Particle particle : EveryParticle)
        mm.MN->Leads(*widgets.ParticleButtons[particle].Open, *widgets.ParticleSheets[particle]);
    mm.MN->Leads(*widgets.Market.Open, *widgets.MarketSheet);
    mm.MN->Leads(*widgets.Upgrades.Open, *widgets.UpgradeSelection);
    mm.MN->Leads(*widgets.Reset.Open, Menu::ResetSim);
    // Brings the bar to its first state, with the market and particle sheets closed.
    CheckEverything();
}

// The upgrade selection does not count here, only the market and the particles' sheets.
bool BottomMenuHandler::aParticleUpgradeIsOpen() const {
    return MarketIsOpen() || std::ranges::any_of(widgets.ParticleSheets, &Node::IsActive);
}

void BottomMenuHandler::CheckEverything() {
    CloseAllMarketAndParticleUpgradePanels();
    // Needed even after the closing above: ClosePanel returns early for a hidden sheet, so with
    // nothing open it refreshes no button.
    SetBottomMenuButtonStates();
    BottomMenuParticleButtonHandler();
}

void BottomMenuHandler::OpenUpgradePanel(Particle particle) {
    mm.MN->CloseAllUpgradesMenus(true, false);
    widgets.ParticleSheets[particle]->Show();
    mm.Producers[particle]->TextUpdater(false);
    OpenMarketAndParticleUpgradePanelsBatcher();
}

// Does nothing while the selected particle is still locked.
void BottomMenuHandler::OpenActiveParticleUpgrade() {
    if (mm.Unlocked[mm.ParticleSelected]) OpenUpgradePanel(mm.ParticleSelected);
}

void BottomMenuHandler::OpenMarketButton() {
    mm.MN->CloseAllUpgradesMenus(true, false);
    widgets.MarketSheet->Show();
    mm.TUT->Step1(Tutorial::Market);
    mm.MarketMan->MarketTextUpdater(false);
    OpenMarketAndParticleUpgradePanelsBatcher();
}

// The shared last step of opening a particle's or the market's sheet. Call it after the sheet is
// shown, or the refresh below misses it.
void BottomMenuHandler::OpenMarketAndParticleUpgradePanelsBatcher() {
    mm.holdToBuy->StopAllHolds();
    widgets.UpgradeSelection->Hide();
    SetBottomMenuButtonStates();
    mm.BR->SetColoredButtons(Tints::MarketAndParticles);
    mm.PartMan->ShowRibbonIfWanted();
}

// Safe to call on a hidden sheet: the early return keeps it from stopping a max buy that belongs
// to another one. The sheet is hidden before the refresh so that its Close button goes too.
void BottomMenuHandler::ClosePanel(Node& sheet) {
    if (!sheet.IsActive()) return;
    sheet.Hide();
    mm.MBC->StopMaxBuy();
    SetBottomMenuButtonStates();
    mm.PartMan->ShowRibbonIfWanted();
}

void BottomMenuHandler::CloseAllMarketAndParticleUpgradePanels() {
    for (Node* sheet : widgets.ParticleSheets) ClosePanel(*sheet);
    ClosePanel(*widgets.MarketSheet);
    mm.PartMan->CloseParticleQuickChangePanel();
}

void BottomMenuHandler::OpenUpgradeMenuSelectionButton() {
    mm.MN->CloseAllUpgradesMenus(true, false);
    widgets.UpgradeSelection->Show();
    mm.UMU->UpgradeMenuUnlockUpdateTick();
    SetBottomMenuButtonStates();
    mm.TUT->Step1(Tutorial::Upgrades);
}

void BottomMenuHandler::CloseUpgradeMenuSelection() {
    CloseAllMarketAndParticleUpgradePanels();
    ClosePanel(*widgets.UpgradeSelection);
}

// The button states leave the slots alone, so a change of the selected particle has to come
// through here.
void BottomMenuHandler::BottomMenuParticleButtonHandler() {
    for (const Particle particle : EveryParticle) {
        widgets.ParticleButtons[particle].Slot->SetActive(particle == mm.ParticleSelected);
    }
}

void BottomMenuHandler::SetBottomMenuButtonStates() {
    // Both flags are only set here, not cleared, while the reset's lock below follows the level
    // itself.
    if (mm.PlayerLevel >= OpensAt.ResetSim) mm.ResetSimP = mm.ResetSimPAT = true;

    for (const Particle particle : EveryParticle) widgets.ParticleButtons[particle].Close->SetActive(IsOpen(particle));
    widgets.Market.Close->SetActive(MarketIsOpen());
    widgets.Market.Lock->SetActive(!mm.L1PMMarketP);
    widgets.Upgrades.Close->SetActive(UpgPanelIsOpen());
    widgets.Upgrades.Lock->SetActive(!mm.L2UpgAdsPremP);
    widgets.Reset.Lock->SetActive(mm.PlayerLevel < OpensAt.ResetSim);
}

}  // namespace orvak
