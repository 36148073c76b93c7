#pragma once

#include <optional>
#include <string>

#include "core/Manager.h"
#include "core/TierGroup.h"
#include "reset/DCUWidgets.h"
#include "ui/TierFolds.h"

namespace orvak {

struct DCMilestoneTuning {
    // Milestone n costs First * Growth^(n - 1) Data Cubes.
    double FirstCost = 1;
    double CostGrowth = 1;

    PerDCMilestone<double> Value;       // I, what the milestone's bonus is made of
    Numbered<int, 1, 6> Improved;       // I+, in place of I while its White perk is owned
    int DeltaSpawnRateAndLifetime = 0;  // milestone 11's percentage, beside its divider
};

// The Data Cube milestones (DCM): ninety one-time upgrades bought with Data Cubes, shown in tiers of three. They have
// no order: any one can be bought as soon as it can be paid for. Most bonuses grow with the number owned, which other
// bonuses raise in turn.
class DCU : public Manager {
public:
    DCU(MM& mm, const DCUWidgets& widgets, const DCMilestoneTuning& tuning);

    // Prices. No discount applies to any.
    BD CostFinal(int milestone) const;
    BD TierCost(int tier) const;  // of all three, whichever are owned
    bool TierBought(int tier) const;

    // Buying. Whatever can't be bought is refused without a word.
    void BuyDCM(int milestone);
    void MultiBuy_Tier(int tier);  // the rest of the tier, if the Data Cubes cover the whole; then it folds

    // After a purchase, when the menu opens, and after whatever else changes a milestone bonus (loop techs 2, 13 and
    // 15). It names the particle whose sheet is to show a change.
    void DCMUpgradeBatcher(std::optional<Particle> sheet = {});

    // Whether a reset now would pay for the lowest milestone not owned; nothing once all are.
    std::optional<bool> NextDCMwillBeAffordable() const;

    void CheckEverything();

    // The milestones owned, as the bonuses count them: those bought and those granted, times their multiplier.
    int TotalBaseDCMs() const;
    double TotalDCMMulti() const;
    double CurrentTotalDCMs() const { return TotalBaseDCMs() * TotalDCMMulti(); }

    // Every bonus, for what it is now; or, for one tier, with the count cut to a whole number.
    void SetAllDCUBonuses();
    void TierBonusSetter(int tier);

    // A milestone's bonus as its readers take it: 0 for a percent or an addend not owned, and 1 for a factor.
    BD DCUBonus(int milestone) const;
    BD DCU11Bnus2() const { return mm.DCUP[11] ? BD(tuning.DeltaSpawnRateAndLifetime) : BD::Zero; }
    BD DCU42Bonus() const { return DCUBonus(42); }

    // The texts of the milestone tab.
    std::string DescriptionText(int milestone) const;
    std::string BonusText(int milestone) const;
    std::string PlusText(int milestone) const { return ImprovedByPerk(milestone) ? "+" : " "; }
    // What a milestone gives without and with the white perk that improves it, for the perks' tooltips.
    double DCUBonusInspector(int milestone, bool withPerk) const {
        return withPerk ? tuning.Improved[milestone] : tuning.Value[milestone];
    }

    // The menu, on one of its tabs: the reset menu opens it on the milestones, the post-reset screen on any.
    void OpenMenu(DataCubeTab tab = DataCubeTab::Milestones);
    void ShowDataCubes();  // in the menu's header, whichever tab is shown

    // The milestone tab is shown. It is drawn when it opens and after each purchase, and not in between.
    bool DCUpgradeMenuIsOpen() const;  // the Data Cube menu is open at its milestones
    void OpenDCU_MenuBatcher();

    // The tiers' folds, which are saved.
    void SetDMTierOpenStates();
    void DCUtierOpen(int tier);
    void DCUtierClose(int tier);
    void OpenAllDCMTiers();
    void CloseAllDCMTiers();
    void SetDCMTiersNewGame();

    void SetPurchasedOverlaysAndMaxedTiers();
    void HideAllMaxedTierMaxeds();
    void UpdateDCMsAmountText(bool forced);
    void OpenDCM42DetailsPanel();

private:
    void Start() override;

    void Bought(int milestone);
    void CheckAllBulkBuyButtons();

    double ValueOf(int milestone) const;  // I or I+
    bool ImprovedByPerk(int milestone) const;
    BD Worked(const DCMilestone& milestone, double milestones) const;
    void SetBonus(int milestone, double milestones);

    void SetAllDescTexts();
    void SetAllCostOrBonusTexts();
    void ShowTab(DataCubeTab tab);

    const DCUWidgets widgets;
    const DCMilestoneTuning tuning;
    TierFolds folds;
    TierGroup tiers;
    PerDCMilestone<BD> kept;  // the bonuses that aren't live, as last set
    DataCubeTab openingTab = DataCubeTab::Milestones;
};

}  // namespace orvak
