#include <cmath>

#include <fmt/format.h>

#include "core/DecimalText.h"
#include "infinity/DCUInfinite.h"
#include "reset/DCU.h"
#include "ui/MenuNavigator.h"

// The milestone tab: its texts, its folds and its marks of what is owned.

namespace orvak {
namespace {

using enum DCMilestone::Figure;

// A title's marker is a space while no perk improves its milestone.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void DCU::OpenMenu(DataCubeTab tab) {
    openingTab = tab;
    mm.MN->Open(Menu::DataCubes);
}

bool DCU::DCUpgradeMenuIsOpen() const {
    return mm.MN->IsOpen(Menu::DataCubes)
           && widgets.Tabs->Selected() == static_cast<std::size_t>(DataCubeTab::Milestones);
}

// The infinity tab's flags go as the milestones open, but stay while the multipliers show.
void DCU::ShowTab(DataCubeTab tab) {
    ShowDataCubes();
    if (tab != DataCubeTab::Milestones) return;
    mm.DCUI->LeaveDCUI_Menu();
    OpenDCU_MenuBatcher();
}

void DCU::ShowDataCubes() {
    widgets.DataCubesText->SetText(mm.Numbers.NumberToString(mm.DC_Amt, TwoDecimals));
}

void DCU::OpenDCU_MenuBatcher() {
    SetAllDescTexts();
    DCMUpgradeBatcher();
}

// Texts.

std::string DCU::DescriptionText(int milestone) const {
    const DCMilestone& row = DCMilestoneTable[milestone];
    const auto number = [&]() -> std::string {
        switch (row.Shows) {
            case None: return {};
            case Fixed: return FixedText(ValueOf(milestone), row.Decimals);
            case Converted: break;
        }
        // Milestone 42 shows the share it grants now, 0 until it is owned; its details panel gives the share it would.
        if (milestone == 42) return mm.Numbers.NumberToString(DCU42Bonus(), TwoDecimalsIfNeeded);
        if (milestone == 11) return mm.Numbers.NumberToString(tuning.DeltaSpawnRateAndLifetime);
        return mm.Numbers.NumberToString(ValueOf(milestone), {.DecimalPlaces = row.Decimals});
    };
    return std::string(row.Before) + number() + std::string(row.After);
}

// As the table writes it, spaces and all.
std::string DCU::BonusText(int milestone) const {
    const DCMilestone& row = DCMilestoneTable[milestone];
    if (row.Effect == DCMilestone::Gives::Nothing) return {};
    if (milestone == 11) return "/20";
    const NumberStyle style = milestone == 42 ? TwoDecimalsIfNeeded : NumberStyle{.DecimalPlaces = row.BonusDecimals};
    return std::string(row.Prefix) + mm.Numbers.NumberToString(DCUBonus(milestone), style) + std::string(row.Suffix);
}

void DCU::SetAllDescTexts() {
    for (const DCMilestone& row : DCMilestoneTable) {
        const PurchaseWidgets& card = widgets.Rows[row.Number].Card;
        card.Title->SetText(Trimmed(NumberedTitle(row.Number, row.Title) + " " + PlusText(row.Number)));
        card.Description->SetText(DescriptionText(row.Number));
    }
}

// While a milestone isn't owned its price is on its button, and its bonus, out of sight, is left as it was.
void DCU::SetAllCostOrBonusTexts() {
    if (!DCUpgradeMenuIsOpen()) return;
    for (const DCMilestone& row : DCMilestoneTable) {
        if (!mm.DCUP[row.Number] || row.Effect == DCMilestone::Gives::Nothing) continue;
        widgets.Rows[row.Number].Card.Now->SetText(BonusText(row.Number));
    }
    if (mm.DCUP[11]) widgets.Rows[11].SecondBonus->SetText("+" + mm.Numbers.NumberToString(DCU11Bnus2()) + "%");
}

void DCU::UpdateDCMsAmountText(bool forced) {
    if (!forced && !DCUpgradeMenuIsOpen()) return;
    const double multi = TotalDCMMulti();
    const int base = TotalBaseDCMs();
    const double total = multi * base;
    if (multi > 1) {
        widgets.CurrentTotalDCMsText->SetText(
            mm.Numbers.NumberToString(std::floor(total * 100) / 100, TwoDecimalsIfNeeded));
        widgets.DCMsBreakdownText->SetText(
            "(" + mm.Numbers.NumberToString(base) + " x "
            + mm.Numbers.NumberToString(std::floor(multi * 10000) / 10000, {.DecimalPlaces = 4}) + ")");
    } else {
        widgets.CurrentTotalDCMsText->SetText(mm.Numbers.NumberToString(total));
        widgets.DCMsBreakdownText->SetText({});
    }
}

// Owned rows are calm, and a complete tier is marked in its heading.
void DCU::SetPurchasedOverlaysAndMaxedTiers() {
    if (!DCUpgradeMenuIsOpen()) return;
    for (int tier = 1; tier <= DCMTierCount; ++tier) {
        const DCMTierWidgets& shown = widgets.Tiers[tier];
        shown.Maxed->SetActive(TierBought(tier));
        int owned = 0;
        for (int milestone = FirstOfTier(tier); milestone < FirstOfTier(tier) + DCMsPerTier; ++milestone)
            owned += mm.DCUP[milestone];
        shown.Group->SetSummary(fmt::format("{} / {}", owned, DCMsPerTier));
    }
    for (const DCMilestone& row : DCMilestoneTable) widgets.Rows[row.Number].Card.SetOwned(mm.DCUP[row.Number]);
}

void DCU::HideAllMaxedTierMaxeds() {
    for (const DCMTierWidgets& shown : widgets.Tiers) shown.Maxed->Hide();
}

// Folds.

void DCU::SetDMTierOpenStates() {
    folds.ShowSaved();
}

void DCU::DCUtierOpen(int tier) {
    folds.Open(tier);
}

void DCU::DCUtierClose(int tier) {
    folds.Close(tier);
}

void DCU::OpenAllDCMTiers() {
    folds.OpenAll();
}

void DCU::CloseAllDCMTiers() {
    folds.CloseAll();
}

// A new game and a hard reset show the first tier open. The others follow at the next load.
void DCU::SetDCMTiersNewGame() {
    mm.TierOpenState_DCM = {};
    DCUtierOpen(1);
}

// Milestone 42.

void DCU::OpenDCM42DetailsPanel() {
    const DCM42Widgets& shown = widgets.DCM42;
    shown.HeaderText->SetText(
        fmt::format("{}% of the Artifacts, Solutions, and G-Points bought & generated during the current Simulation "
                    "carry over into the next Simulation.",
                    GeneralText(ValueOf(42))));
    const BD share = DCU42Bonus() / 100;
    const auto show = [this, share](BD thisRun, Label* run, Label* kept) {
        run->SetText(mm.Numbers.NumberToString(thisRun));
        kept->SetText(mm.Numbers.NumberToString(thisRun * share));
    };
    show(mm.Art_Gained.ThisSR, shown.ArtifactsThisSRText, shown.ArtifactsCarryoverText);
    show(mm.Sol_Gained.ThisSR, shown.SolutionsThisSRText, shown.SolutionsCarryoverText);
    show(mm.GPnts_Gained.ThisSR, shown.GPThisSRText, shown.GPCarryoverText);
    shown.Panel->Show();
}

}  // namespace orvak
