/*
 * Runs the infinity tab on screen: which of its three menus is selected, which covers hide locked
 * content, which folds are open and what the rows say. The three selection flags are the shared
 * state: the page shown is derived from them, and level and bonus texts are written just for the
 * selected menu's rows. Opening sets the open flag, then refreshes covers and descriptions, then
 * selects a menu. That order matters because the cover and text updates return at once while the
 * flag is false.
 */
#include <cmath>

#include <fmt/format.h>

#include "infinity/DCUInfinite.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "particles/BulkBuy.h"
#include "progression/OpeningLevels.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

// The infinity tab: its menus, covers, folds and texts.

namespace orvak {
namespace {

constexpr NumberStyle Whole{};
constexpr NumberStyle OneDecimal{.DecimalPlaces = 1};

}  // namespace

bool DCUInfinite::IsSelected(InfinityMenu menu) const {
    switch (menu) {
        case InfinityMenu::PS: return InfinityPS_selected;
        case InfinityMenu::ES: return InfinityES_selected;
        case InfinityMenu::US: return InfinityUS_selected;
    }
    return false;
}

// An empty optional equals no enumerator, so passing nullopt clears all three flags. With a menu
// given, exactly one flag ends up true.
void DCUInfinite::SetSelected(std::optional<InfinityMenu> menu) {
    InfinityPS_selected = menu == InfinityMenu::PS;
    InfinityES_selected = menu == InfinityMenu::ES;
    InfinityUS_selected = menu == InfinityMenu::US;
}

// The tab's page has come into view, by its tab, the reset menu's row or the shortcut after a reset: it always opens
// on the particles' menu.
void DCUInfinite::OpenDCUI_MenuBatcher() {
    // Has to come before the calls below: CheckAccess, and the text updates behind OpenSubMenu, do
    // nothing while it is false.
    DCUI_MenuIsOpen = true;
    widgets.HelpPanelDCUI_PS->Hide();
    mm.UMU->CheckAllUpgradeMenuUnlocks();  // the tab's own cover among them
    CheckAccess();
    SetAllDCUI_DescriptionTexts();
    // The particles' menu has no lock condition, so this call can't be refused and a menu is sure
    // to be selected.
    OpenSubMenu(InfinityMenu::PS);
}

// The tab's page has gone. Its flags are the Data Cube menu's to clear: they stay while the multipliers tab shows.
void DCUInfinite::CloseDCUI_MenuBatcher() {
    widgets.QB.QuickBuyMenu->Hide();
    widgets.HelpPanelDCUI_PS->Hide();
}

void DCUInfinite::LeaveDCUI_Menu() {
    DCUI_MenuIsOpen = false;
    SetSelected(std::nullopt);
}

// A tap on a menu not yet unlocked changes nothing.
void DCUInfinite::OpenSubMenu(InfinityMenu menu) {
    const bool locked = (menu == InfinityMenu::ES && !mm.InfESP) || (menu == InfinityMenu::US && !mm.InfUSP);
    if (!locked) {
        // Selected before the texts are refreshed, because UpdateDCUI_Texts skips the rows of
        // menus that aren't selected.
        SetSelected(menu);
        mm.MN->isOnMainScreenBool = false;
        UpdateAllDCUI_Batcher(false);  // the new menu's texts, while it is still hidden
    }
    // Runs after a refused tap as well, which selects the page of the unchanged selection again.
    ShowSubMenu();
}

// The lit tab and the page shown follow the selection.
void DCUInfinite::ShowSubMenu() {
    // The particles' page is also the fallback when no flag is set, as after LeaveDCUI_Menu.
    InfinityMenu shown = InfinityMenu::PS;
    if (InfinityES_selected) shown = InfinityMenu::ES;
    if (InfinityUS_selected) shown = InfinityMenu::US;
    // The enumerator's value is the page's index, so the order of InfinityMenu and that of the
    // pages must stay the same.
    widgets.Menus->Select(static_cast<std::size_t>(shown));
}

void DCUInfinite::CheckAccess() {
    if (!DCUI_MenuIsOpen) return;
    // A level reached whose reward isn't claimed isn't a lock: the player is told where to go.
    const auto lockText = [this](int level) {
        // For a level of 18, a player at 18 or above who still sees the cover reads "Claim the
        // level 18 reward"; one at 17 gets the level lock's text with " reward" added.
        return mm.PlayerLevel >= level ? fmt::format("Claim the level {} reward", level) : LevelLock(level) + " reward";
    };
    widgets.MenuOverlay->SetActive(!mm.InfESP);
    widgets.UltimaOverlay->SetActive(!mm.InfUSP);
    widgets.MenuLockText->SetText(lockText(OpensAt.ExpansionSeries));
    widgets.UltimaLockText->SetText(lockText(OpensAt.UltimaSeries));
    for (int row = 1; row <= InfinityRowCount; ++row) {
        const InfinityGroup& group = InfinityGroups[InfinityRows[row].Group];
        // A row may have no cover, hence the null check; rows and groups are both counted from 1.
        if (Node* cover = widgets.Rows[row].Cover) cover->SetActive(!GroupIsOpen(mm, group));
    }
    widgets.QuickBuyButton->SetActive(mm.PItem[25]);
    if (mm.PItem[25]) CheckInfQuickBuyStatus();
    for (int group = 1; group <= InfinityGroupCount; ++group)
        if (SolidButton* buyAll = widgets.Groups[group].BuyAll)
            buyAll->SetActive(BuyAllShown(mm, InfinityGroups[group]));
}

// Folds.

TierFolds& DCUInfinite::FoldsOf(InfinityMenu menu) {
    // Indexes by the enumerator's value, so a new menu needs a larger `folds` array too.
    return folds[static_cast<std::size_t>(menu)];
}

void DCUInfinite::TierOpen(InfinityMenu menu, int fold) {
    FoldsOf(menu).Open(fold);
}

void DCUInfinite::TierClose(InfinityMenu menu, int fold) {
    FoldsOf(menu).Close(fold);
}

void DCUInfinite::OpenAllTiers(InfinityMenu menu) {
    FoldsOf(menu).OpenAll();
}

void DCUInfinite::CloseAllTiers(InfinityMenu menu) {
    FoldsOf(menu).CloseAll();
}

void DCUInfinite::SetDUITierOpenStates() {
    for (TierFolds& menu : folds) menu.ShowSaved();
}

void DCUInfinite::SetDUITiersNewGame() {
    for (TierFolds& menu : folds) menu.OpenAll();
}

// Texts.

std::string DCUInfinite::DescriptionText(int row) const {
    // Checked before the table is indexed; a number that is no row gives an empty text.
    if (!IsInfinityRow(row)) return {};
    const InfinityRow& shown = InfinityRows[row];
    const StationTuning& station = tuning.Stations[shown.Building];
    const auto text = [&shown](const std::string& number) {
        return std::string(shown.Prefix) + number + std::string(shown.Suffix);
    };
    switch (shown.Effect) {
        case InfinityEffect::Output: return text(mm.Numbers.NumberToString(OutputPerLevel(shown.Of), Whole));
        case InfinityEffect::CostDivider: return text(mm.Numbers.NumberToString(CostPerLevel(shown.Of), OneDecimal));
        case InfinityEffect::Amount:
            // Tiberius has two amount rows, told apart by their place in the group. The second has
            // its own tuning value and must be tested first, since the condition below matches
            // both.
            if (shown.Building == Station::Tib && shown.InGroup == 1)
                return text(mm.Numbers.NumberToString(tuning.TiberiusIEmblemsPerLevel, TwoDecimals));
            if (shown.Building == Station::Ege || shown.Building == Station::Tib)
                return text(mm.Numbers.NumberToString(station.AmountPerLevel, TwoDecimals));
            // The cast drops a fraction: 2.5 a level would read as 2.
            return text(mm.Numbers.NumberToString(static_cast<int>(station.AmountPerLevel)));
        case InfinityEffect::Divider: return text(mm.Numbers.NumberToString(station.DividerPerLevel));
        case InfinityEffect::Percent: return text(mm.Numbers.NumberToString(static_cast<int>(station.AmountPerLevel)));
        // No number here: the prefix and suffix join into the whole sentence.
        case InfinityEffect::MaxStage: return text({});
        case InfinityEffect::Ultima:
        case InfinityEffect::Amplifier: return text(mm.Numbers.NumberToString(UltimaBase(shown.Tier), TwoDecimals));
    }
    return {};
}

std::string DCUInfinite::BonusText(int row) const {
    if (!IsInfinityRow(row)) return {};
    const InfinityRow& shown = InfinityRows[row];
    switch (shown.Effect) {
        case InfinityEffect::Output: {
            // With a bonus of 50 and an LT0Bonus1 of 2, the factor is 1.5 squared, so the brackets
            // show x2.25.
            const BD bonus = OutputBonus(shown.Of);
            if (shown.Of != Particle::Juno) return "+" + mm.Numbers.NumberToString(bonus, Whole) + "%";
            // Juno's output compounds with the loop techs: the factor it makes of them follows.
            const BD factor = Pow(1 + bonus / 100, mm.OLT->LT0Bonus1());
            return "+" + mm.Numbers.NumberToString(bonus, TwoDecimals) + "% (x"
                   + mm.Numbers.NumberToString(factor, TwoDecimals) + ")";
        }
        case InfinityEffect::CostDivider:
            return "/" + mm.Numbers.NumberToString(CostBonus(shown.Of, shown.Stat), TwoDecimals);
        case InfinityEffect::Amount:
            if (shown.Building == Station::Ege) return "+" + mm.Numbers.NumberToString(TotalEgeOutput(), TwoDecimals);
            if (shown.Building == Station::Tib) {
                const double amount = shown.InGroup == 0 ? TotalCEmblemBonus() : TotalIEmblemBonus();
                return "+" + mm.Numbers.NumberToString(amount, TwoDecimals);
            }
            return "+" + mm.Numbers.NumberToString(StationAmount(shown.Building));
        case InfinityEffect::Divider:
            // The place in the group doubles as the divider's line; both count from 0, with the
            // amount row at 0.
            return "/" + mm.Numbers.NumberToString(StationDivider(shown.Building, shown.InGroup), Whole);
        case InfinityEffect::Percent: return "+" + mm.Numbers.NumberToString(TotalCorvusOutput()) + "%";
        // The level is shown unscaled: level 4 reads "+4 ML".
        case InfinityEffect::MaxStage: return "+" + mm.Numbers.NumberToString(Level(row)) + " ML";
        case InfinityEffect::Ultima:
        case InfinityEffect::Amplifier: return "+" + mm.Numbers.NumberToString(UltimaOutputOf(row), TwoDecimals) + "%";
    }
    return {};
}

// Makes no check of the row, unlike the two texts above; the caller below passes Ultima rows
// alone.
std::string DCUInfinite::NextText(int row) const {
    return "+" + mm.Numbers.NumberToString(UltimaNext(row), TwoDecimals) + "%";
}

// Once an opening: purchases don't change what a level gives, but an amplifier does, and that shows at the next.
void DCUInfinite::SetAllDCUI_DescriptionTexts() {
    for (int row = 1; row <= InfinityRowCount; ++row) widgets.Rows[row].Description->SetText(DescriptionText(row));
}

void DCUInfinite::UpdateDCUI_Texts() {
    // Nothing is written during a quick buy, so the flag must be cleared before the refresh that
    // is to show its result.
    if (QuickBuyInProgress || !DCUI_MenuIsOpen) return;
    for (int row = 1; row <= InfinityRowCount; ++row) {
        // Rows of the other menus keep their old texts until OpenSubMenu selects their menu and
        // refreshes them.
        if (!IsSelected(InfinityRows[row].Menu)) continue;
        const InfinityRowWidgets& shown = widgets.Rows[row];
        shown.Level->SetText(mm.Numbers.NumberToString(Level(row)));
        shown.Bonus->SetText(BonusText(row));
    }
}

void DCUInfinite::SetAllDCUI_BulkBuyTexts() {
    if (QuickBuyInProgress || !DCUI_MenuIsOpen) return;
    widgets.QB.InfQBMultiText->SetText("x" + mm.Numbers.NumberToString(mm.BB->BBval));
    // The next value depends on the bulk amount, so it is rewritten here and not with the levels.
    if (InfinityUS_selected) {
        for (int row = 1; row <= InfinityRowCount; ++row)
            if (InfinityRows[row].Menu == InfinityMenu::US) widgets.Rows[row].Next->SetText(NextText(row));
    }
    mm.Lines->Refresh(Tints::Infinity);  // the prices of the bulk amount, and the tints
}

}  // namespace orvak
