/*
 * Sells the Data Cube milestones, singly or by tier, and works out the bonus of each. The tier
 * group asks CostFinal for prices and calls Bought once a milestone is paid for; Bought marks it
 * as owned, sets the bonuses again, refreshes the menu and then runs the batches that depend on
 * it. Bonuses that are not live sit in kept, and DCUBonus hands them out as they were last set.
 * The total multiplier of the count reads some of those same bonuses, so the order in which they
 * are set matters.
 */
#include "reset/DCU.h"

#include <cmath>

#include "engine/Saturate.h"
#include "expeditions/TiberiusColony.h"
#include "gcorp/Companions.h"
#include "infinity/DCUInfinite.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum DCMilestone::Gives;
using enum DCMilestone::Grows;

// Tier 30 is priced out of reach: the price is raised by 1e300 and then multiplied by it five times.
constexpr int FirstOutOfReach = 88;
constexpr double OutOfReach = 1e300;
constexpr int OutOfReachSteps = 5;

// Up to this tier the three prices of a tier are added as doubles.
constexpr int LastTierAddedInDouble = 23;

}  // namespace

// The lambdas spell out this->mm and this->widgets because the bare names would mean the
// constructor's parameters, which they don't capture.
DCU::DCU(MM& mm, const DCUWidgets& widgets, const DCMilestoneTuning& tuning)
    : Manager(mm),
      widgets(widgets),
      tuning(tuning),
      folds(
          DCMTierCount, [this](int tier) -> bool& { return this->mm.TierOpenState_DCM[tier]; },
          [this](int tier) -> Fold& { return *this->widgets.Tiers[tier].Group; }),
      tiers({.TierSizes = TierGroup::Even(DCMTierCount, DCMsPerTier),
             .Currency = &mm.DC_Amt,
             .Price = [this](int milestone, int) { return CostFinal(milestone); },
             .Owned = [this](int milestone) { return this->mm.DCUP[milestone]; },
             .Apply = [this](int milestone, int) { Bought(milestone); },
             .LastTierSummedInDoubles = LastTierAddedInDouble}) {
    widgets.OpenAllTiers->OnClick += [this] { OpenAllDCMTiers(); };
    widgets.CloseAllTiers->OnClick += [this] { CloseAllDCMTiers(); };
    widgets.DCM42.Open->OnClick += [this] { OpenDCM42DetailsPanel(); };
    widgets.DCM42.Close->OnClick += [this] { this->widgets.DCM42.Panel->Hide(); };
    widgets.Tabs->OnChosen += [this](std::size_t tab) { ShowTab(static_cast<DataCubeTab>(tab)); };
    mm.Computed.Keep(kept);
}

void DCU::Start() {
    for (const DCMilestone& milestone : DCMilestoneTable) {
        const int number = milestone.Number;
        // These lines and the tier lines below share one group, so a single refresh of
        // Tints::DCMilestones reaches all 120.
        mm.Lines->Add({.Group = Tints::DCMilestones,
                       .Button = widgets.Rows[number].Card.Buy,
                       .Currency = &mm.DC_Amt,
                       .Price = [this, number](int) { return CostFinal(number); },
                       .Owned = [this, number] { return mm.DCUP[number]; },
                       .Buy = [this, number](int) { BuyDCM(number); },
                       .PriceStyle = number == 1 ? TwoDecimals : NumberStyle{},
                       .Pair = theme::ResearchTints});
    }
    for (int tier = 1; tier <= DCMTierCount; ++tier) {
        SolidButton* buyAll = widgets.Tiers[tier].BuyAll;
        mm.Lines->Add(
            {.Group = Tints::DCMilestones,
             .Button = buyAll,
             .Currency = &mm.DC_Amt,
             .Price = [this, tier](int) { return TierCost(tier); },
             .Owned = [this, tier] { return TierBought(tier); },
             .Buy = [this, tier](int) { MultiBuy_Tier(tier); },
             .PriceStyle = {},
             .OfferedWhileAffordable = Offer{.Shows = buyAll, .While = [this] { return DCUpgradeMenuIsOpen(); }}});
    }
    // The opening tab holds for one opening only: it falls back to Milestones afterwards, so
    // whoever wants another tab has to set it before each opening.
    const auto opened = [this] {
        widgets.Tabs->Select(static_cast<std::size_t>(openingTab));
        ShowTab(openingTab);
        openingTab = DataCubeTab::Milestones;
    };
    // Closing the menu sets the bonuses again, which lets the kept ones catch up with counts that
    // moved while it was open.
    const auto closed = [this] {
        mm.DCUI->LeaveDCUI_Menu();
        widgets.DCM42.Panel->Hide();
        SetAllDCUBonuses();
    };
    mm.MN->Attach(Menu::DataCubes, {.Widgets = widgets.Panel, .Opened = opened, .Closed = closed});
    CheckEverything();
}

void DCU::CheckEverything() {
    SetAllDCUBonuses();
    SetDMTierOpenStates();
}

// Prices.

BD DCU::CostFinal(int milestone) const {
    // Milestone 1 costs FirstCost itself, as its exponent is 0. With a first cost of 10 and a
    // growth of 2, milestone 4 would cost 10 * 2^3 = 80.
    BD cost = BD(tuning.FirstCost) * Pow(BD(tuning.CostGrowth), milestone - 1);
    if (milestone < FirstOutOfReach) return cost;
    cost += OutOfReach;
    // Adding 1e300 and multiplying by it five times brings the price to 1e1800 or more, far beyond
    // the range of a double, so it has to stay a BD.
    for (int step = 0; step < OutOfReachSteps; ++step) cost *= OutOfReach;
    return cost;
}

BD DCU::TierCost(int tier) const {
    return tiers.TierPrice(tier);
}

bool DCU::TierBought(int tier) const {
    return tiers.TierOwned(tier);
}

// Buying.

void DCU::BuyDCM(int milestone) {
    (void)tiers.Buy(milestone);
}

// Once it is paid for.
void DCU::Bought(int milestone) {
    const DCMilestone& row = DCMilestoneTable[milestone];
    // Ownership is set before the batcher runs, because Worked gives an unowned milestone its
    // neutral value and the new bonus would otherwise be missed.
    mm.DCUP[milestone] = true;
    // Widened to 64 bits before the 1 is added, so a count already at the largest int stays there
    // instead of overflowing.
    mm.DCMsPurchased = Saturate<int>(std::int64_t{mm.DCMsPurchased} + 1);
    DCMUpgradeBatcher(row.Sheet);
    mm.PartMan->RunBatches(row.Updates);
    // It raises the count that the bonuses were just set with.
    if (milestone == 48) SetAllDCUBonuses();
}

void DCU::MultiBuy_Tier(int tier) {
    // The tier folds up only when the group reports that the purchase went through.
    if (tiers.BuyTier(tier)) DCUtierClose(tier);
}

void DCU::DCMUpgradeBatcher(std::optional<Particle> sheet) {
    // Comes first so that the texts and the particle sheet below are written from the new bonuses.
    SetAllDCUBonuses();
    mm.RS->DataCubesResourceBoxesUpdater();  // every chip that shows them, this menu's among them
    UpdateDCMsAmountText(false);
    SetPurchasedOverlaysAndMaxedTiers();
    CheckAllBulkBuyButtons();
    SetAllCostOrBonusTexts();
    if (DCUpgradeMenuIsOpen()) mm.Lines->Refresh(Tints::DCMilestones);
    if (sheet) mm.PartMan->ParticleUpdater(*sheet);
}

// Shows each tier's buy-all while the whole tier can be paid for; nothing else moves them.
void DCU::CheckAllBulkBuyButtons() {
    if (DCUpgradeMenuIsOpen()) mm.BR->SetColoredButtons(Tints::DCMilestones);
}

// The reset menu's mascot is happy when the reset alone, without the Data Cubes on hand, pays for the next milestone.
std::optional<bool> DCU::NextDCMwillBeAffordable() const {
    for (int milestone = 1; milestone <= DCMilestoneCount; ++milestone) {
        // The lowest unowned milestone decides, even if higher ones are owned already. With all
        // ninety owned there is no next one, and the result is empty.
        if (!mm.DCUP[milestone]) return mm.RS->DCToGain() >= CostFinal(milestone);
    }
    return std::nullopt;
}

// The count.

int DCU::TotalBaseDCMs() const {
    // Summed in 64 bits and cut to int only at the end, so the additions don't overflow on the
    // way.
    std::int64_t base = mm.DCMsPurchased;
    if (mm.EM[10]) base += Saturate<int>(std::trunc(mm.TC->ActualMilestones()));
    if (mm.Perk_O[7]) base += mm.PS->OrangeDCMbonus();
    return Saturate<int>(base);
}

double DCU::TotalDCMMulti() const {
    // Percentages compound: 10 and 20 make 1.1 * 1.2 = 1.32, not 1.3. The milestone bonuses come
    // through DCUBonus, so one that is not live counts here at the value it was last set to.
    return mm.CU->TotalDCPBonus() * Percent(mm.PS->DCMBonus()) * Percent(mm.PU->DCMBonus())
           * Percent(DCUBonus(43).ToDouble()) * Percent(DCUBonus(48).ToDouble()) * Percent(DCUBonus(52).ToDouble())
           * Percent(DCUBonus(67).ToDouble()) * Percent(mm.SIHandler->Si004DCMPurchasedBonus())
           * Percent(mm.SIHandler->Si090DCMPurchasedBonus()) * Percent(mm.SIHandler->Si110DCMilestonesBonus())
           * mm.OLT->LT15Bonus3() * mm.PS->WIADCMPurchasedBonus(1).ToDouble()
           * mm.PS->WIADCMPurchasedBonus(2).ToDouble() * mm.PS->WIADCMPurchasedBonus(3).ToDouble();
}

// The bonuses.

bool DCU::ImprovedByPerk(int milestone) const {
    const int perk = DCMilestoneTable[milestone].ImprovedByPerk;
    // Perk 0 stands for no perk, and is ruled out before the perk list is indexed.
    return perk != 0 && mm.Perk_W[perk];
}

double DCU::ValueOf(int milestone) const {
    // The improved value replaces the ordinary one; the two are not added.
    return ImprovedByPerk(milestone) ? tuning.Improved[milestone] : tuning.Value[milestone];
}

BD DCU::Worked(const DCMilestone& milestone, double milestones) const {
    // Returns the neutral value, 1 for a multiplier and 0 for the rest, so callers can apply it
    // without asking about ownership. Leaving here also means that Count is not called for an
    // unowned milestone.
    if (!mm.DCUP[milestone.Number] || milestone.Effect == Nothing)
        return milestone.NotOwnedIsOne() ? BD::One : BD::Zero;
    const BD value = ValueOf(milestone.Number);
    // With a value of 1.05 and a count of 10, Flat gives 1.05, Scaled 10.5 and Power about 1.63. A
    // Scaled or Power row must have its Count set, as the default is null and it is called
    // unchecked.
    switch (milestone.Growth) {
        case Flat: return value;
        case Scaled: return value * milestone.Count(mm, milestones);
        case Power: return Pow(value, milestone.Count(mm, milestones));
    }
    return value;
}

void DCU::SetBonus(int milestone, double milestones) {
    kept[milestone] = Worked(DCMilestoneTable[milestone], milestones);
}

BD DCU::DCUBonus(int milestone) const {
    // Any number outside 1 to 90 reads as 0, whatever the caller does with it.
    if (!IsDCMilestone(milestone)) return BD::Zero;
    const DCMilestone& row = DCMilestoneTable[milestone];
    if (!row.Live) return kept[milestone];
    // Those that the count is made of don't grow with it.
    return Worked(row, row.Growth == Flat || !mm.DCUP[milestone] ? 0 : CurrentTotalDCMs());
}

void DCU::SetAllDCUBonuses() {
    // Taken once, before the loop, so every bonus in this pass is set with the same count. A bonus
    // that feeds the count and changes during the pass is felt by the others only in the next one,
    // which is why Bought runs a second pass for milestone 48.
    const double milestones = CurrentTotalDCMs();
    // Goes in table order, so milestone 6 is already set when 29 is reached.
    for (const DCMilestone& milestone : DCMilestoneTable) {
        if (milestone.Live) continue;
        // The buyers that milestone 29 counts carry milestone 6's new bonus.
        if (milestone.Number == 29 && mm.DCUP[29]) mm.MarketMan->BuyersTick();
        SetBonus(milestone.Number, milestones);
    }
}

// After a purchase that changes what one tier counts. Its count of milestones is cut to a whole number, so a bonus
// that grows with it may rise by the fraction at the next full recomputation.
void DCU::TierBonusSetter(int tier) {
    if (!IsDCMTier(tier)) return;
    // With a total of 120.7, a Scaled bonus of 2 that counts this total becomes 240 here and 241.4
    // in SetAllDCUBonuses.
    const double milestones = std::trunc(CurrentTotalDCMs());
    if (tier == TierOf(29) && mm.DCUP[29]) {
        // Milestone 29 is in tier 10 and milestone 6 in tier 2, so this sets milestones 4 to 6
        // again. It has to come before the buyers' tick, which carries milestone 6's bonus, and
        // the tick before tier 10 itself is set below.
        for (int milestone = FirstOfTier(TierOf(6)); milestone < FirstOfTier(TierOf(6)) + DCMsPerTier; ++milestone)
            SetBonus(milestone, milestones);
        mm.MarketMan->BuyersTick();
    }
    const int first = FirstOfTier(tier);
    for (int milestone = first; milestone < first + DCMsPerTier; ++milestone) {
        // Live ones are skipped because DCUBonus works them out on each read and doesn't look in
        // kept.
        if (!DCMilestoneTable[milestone].Live) SetBonus(milestone, milestones);
    }
}

}  // namespace orvak
