/*
 * Sells the one-time researches for Cash and works out the bonus each one gives. Start ties every
 * research and every tier to a buy line. A purchase goes through the tier group, which calls
 * Bought once it is paid for, and that marks the research done and sets off a new pass over the
 * bonuses. The bonuses depend on the number of researches done, and some of them multiply that
 * number, so the order of the steps in Bought matters. The results are kept in the bonuses vector
 * and read through AUBonus, while the menu's texts are written in ResearchMenu.cpp.
 */
#include "facilities/Research.h"

#include <algorithm>
#include <cmath>

#include "automation/Automation.h"
#include "core/GeneralFunctionManager.h"
#include "engine/Saturate.h"
#include "expeditions/TiberiusColony.h"
#include "facilities/Archive.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"
#include "gcorp/Companions.h"
#include "loop/OfflineIncome.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "particles/BulkBuy.h"
#include "particles/Market.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "records/Logbook.h"
#include "records/TutorialHandler.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/QuickNav.h"

namespace orvak {
namespace {

using enum Grows;

constexpr int FirstDoubleTier = 21;    // from here tiers are summed as big numbers
// Tiers 25 and 26 hold researches 121 to 130, which keep their listed prices when bought one by
// one. Only the price of the whole tier is raised for them.
constexpr int FirstReservedTier = 25;  // whole tiers out of reach
constexpr int FirstReserved = 131;     // researches out of reach
const BD Far{1, 300};

// Research prices are whole Cash: one below 100,000 shows no cents.
constexpr NumberStyle WholeCash{};

// The researches whose bonus multiplies the researches done.
constexpr int Multipliers[] = {80, 81, 83, 84, 87, 88, 89, 91, 92, 93, 94};

// The numbers listed are those of the "More researches counted" rows in the research table that
// aren't reserved, so the two have to change together. A row missing from the list would show a
// bonus but never enter TotalRschMulti.
bool IsMultiplier(int research) {
    return std::ranges::count(Multipliers, research) > 0;
}

bool Valid(int research) {
    return research >= 1 && research <= ResearchCount;
}

// Far is added before the multiplying, since a listed price of 0 would otherwise stay 0 however
// often it is multiplied. A single research takes 6 rounds and so costs at least Far to the 7th
// power, a whole tier takes 7 rounds and costs at least Far to the 8th.
BD OutOfReach(BD price, int times) {
    price += Far;
    for (int i = 0; i < times; ++i) price *= Far;
    return price;
}

// The value that changes nothing: 0 where the bonus is added, 1 where it multiplies or divides.
// Each rule gives the same kind of number here, int or BD, as in BoughtBonus. A new rule lands in
// the default and gets a BD zero, so a new divider or factor needs a case of its own, or an undone
// research would divide or multiply by 0.
Bonus NotBought(Grows rule) {
    switch (rule) {
        case Flat:
        case PerUnit:
        case PerLevel:
        case BetaSphereSize:
        case Reserved: return 0;
        case FlatDivider: return 1;
        case DividerPerResearch:
        case Per1000:
        case Per5000AtLeast1:
        case FlatFactor:
        case PowerOfPerks: return BD::One;
        default: return BD::Zero;
    }
}

}  // namespace

// In these functions the members are written with this-> because the constructor's parameters mm,
// widgets and tuning hide them. They all hold a pointer to this object, which therefore has to
// stay at one address. The widgets and tuning members are declared before folds and tiers, so they
// are filled by the time those two are built.
Research::Research(MM& mm, const ResearchWidgets& widgets, const ResearchTuning& tuning)
    : Manager(mm),
      widgets(widgets),
      tuning(tuning),
      folds(
          ResearchTierCount, [this](int tier) -> bool& { return this->mm.TierOpenState_RSCH[tier]; },
          [this](int tier) -> Fold& { return *this->widgets.Tiers[tier].Body; }),
      tiers({.TierSizes = TierGroup::Even(ResearchTierCount, ResearchesPerTier),
             .Currency = &mm.Cash_Amt,
             .Price = [this](int research, int) { return Price(research); },
             .Owned = [this](int research) { return this->mm.AUP[research]; },
             .Apply = [this](int research, int) { Bought(research); },
             .LastTierSummedInDoubles = FirstDoubleTier - 1,
             // The reserved researches add their listed prices, and their tiers are then put out of reach as a whole.
             .TierShare = [this](int research) { return this->tuning.Price[research]; },
             .TierPrice = [](int tier, BD sum) { return tier >= FirstReservedTier ? OutOfReach(sum, 7) : sum; }}) {
    // Neutral values go in before anything can ask for a bonus. With the vector's initial 0, an
    // undone divider would read as 0 instead of 1 until Start has run.
    for (int research = 1; research <= ResearchCount; ++research)
        bonuses[research] = NotBought(ResearchTable()[research].Rule);
    // The span points into the vector's own storage, so bonuses must not be resized or replaced by
    // another vector after this.
    mm.Computed.Keep(std::span(bonuses));
    // The tabs count from 0 and the groups from 1.
    widgets.Groups->OnChosen += [this](std::size_t index) { SelectGroup(int(index) + 1); };
}

// Connects the menu, the buy lines and the automation, then works out the first bonuses. The lines
// of the single researches are added before the automation gets its rule, because NextAutomated
// follows every pointer in lines without checking it for null.
void Research::Start() {
    mm.MN->Attach(Menu::Research, {.Widgets = widgets.Panel, .Opened = [this] { OpenResearchMenuBatcher(); }});
    mm.Ring->Attach(widgets.Ring);
    for (int research = 1; research <= ResearchCount; ++research) {
        // The automations' Research row buys researches by their groups, each group with a switch of its own.
        std::optional<AutoPress> automated;
        // A research without an automation group keeps an empty Automated, and NextAutomated
        // passes over it.
        if (const int group = AutomationGroupOf(research); group > 0)
            automated = AutoPress{.Row = AutoRow::Research, .When = [this, group] { return mm.Rsch_Sit[group]; }};
        // The address of the added line is kept for the automation, so the line must not move once
        // it is in the list.
        lines[research] = &mm.Lines->Add({.Group = Tints::Research,
                                          .Button = widgets.Rows[research].Card.Buy,
                                          .Currency = &mm.Cash_Amt,
                                          .Price = [this, research](int) { return Price(research); },
                                          .Owned = [this, research] { return mm.AUP[research]; },
                                          .Buy = [this, research](int) { BuyResearch(research); },
                                          .PriceStyle = WholeCash,
                                          .Automated = std::move(automated),
                                          .Pair = theme::ResearchTints});
    }
    mm.Auto->AddToggleBar(AutoRow::Research, Menu::Research, widgets.Automation);
    // One research a firing, and the count of those done is shown again.
    mm.Auto->SetRowRule(AutoRow::Research, [this](auto, int count) {
        // The Buy of a research's line ignores the count, so a larger count still buys a single
        // research.
        const int research = NextAutomated();
        if (research < 0) return;
        if (research > 0) lines[research]->Buy(count);
        UpdateResearchesAmountText(false);
    });
    for (int tier = 1; tier <= ResearchTierCount; ++tier) {
        const ResearchTierWidgets& parts = widgets.Tiers[tier];
        mm.Lines->Add({.Group = Tints::Research,
                       .Button = parts.BuyAllButton,
                       .Currency = &mm.Cash_Amt,
                       .Price = [this, tier](int) { return TierCost(tier); },
                       .Owned = [this, tier] { return TierBought(tier); },
                       .Buy = [this, tier](int) { MultiBuy_Tier(tier); },
                       .PriceStyle = WholeCash,
                       .OfferedWhileAffordable = Offer{.Shows = parts.BuyAll, .While = [this, tier] {
                                                           // The button is offered only on the page in view. A
                                                           // tier of another group, or a closed menu, never
                                                           // shows it, even when there is Cash enough.
                                                           return MenuIsOpen() && GroupOfTier(tier) == selectedGroup;
                                                       }}});
    }
    // Replaces the neutral values from the constructor with real ones for the researches that
    // mm.AUP already marks as done. The total asks several other managers through mm, so those
    // must exist by now.
    CheckEverything();
}

void Research::CheckEverything() {
    SetAllResearchBonuses();
    SetRschTierOpenStates();
}

// Buying.

BD Research::Price(int research) const {
    // No amount of Cash reaches infinity, so a number outside the table can't be bought, and the
    // price table isn't read with it.
    if (!Valid(research)) return BD::PositiveInfinity;
    return research >= FirstReserved ? OutOfReach(tuning.Price[research], 6) : tuning.Price[research];
}

BD Research::TierCost(int tier) const {
    return tiers.TierPrice(tier);
}

bool Research::TierBought(int tier) const {
    return tiers.TierOwned(tier);
}

// Group 2, for example, runs from tier 10 * 1 + 1 = 11 to tier 20, and one tier that isn't
// complete is enough for false.
bool Research::GroupIsMaxed(int group) const {
    for (int tier = ResearchTiersPerGroup * (group - 1) + 1; tier <= ResearchTiersPerGroup * group; ++tier)
        if (!TierBought(tier)) return false;
    return group >= 1 && group <= 3;
}

// The result of the purchase is dropped, as what follows a paid one happens in Bought, which the
// tier group was given as its Apply.
void Research::BuyResearch(int research) {
    (void)tiers.Buy(research);
}

// The first undone research of the groups switched on, also one that is too dear.
int Research::NextAutomated() const {
    // Becomes true only on passing a done research whose group is on. An undone one returns at
    // once, so reaching the end with it true means that the groups switched on are complete.
    bool anyOn = false;
    for (int research = 1; research <= ResearchCount; ++research) {
        const BuyLine& line = *lines[research];
        if (!line.Automated || !line.Automated->When()) continue;
        if (!line.Owned()) return research;
        anyOn = true;
    }
    return anyOn ? 0 : -1;
}

void Research::MultiBuy_Tier(int tier) {
    // The fold closes only when BuyTier returns true. Completing a tier research by research
    // doesn't come through here and leaves the fold as it is.
    if (tiers.BuyTier(tier)) RschTierClose(tier);
}

// Once it is paid for.
void Research::Bought(int research) {
    // The flag comes first, because SetBonus gives the neutral value for as long as it is false.
    mm.AUP[research] = true;
    // A multiplier of the researches done is put in place first, so that every bonus worked out below includes it.
    if (IsMultiplier(research)) SetTierBonuses(TierOfResearch(research), TotalRsches());

    // The count rises before ResearchUpgradeBatcher, whose pass takes the total once at its start.
    // That total then holds both the new research and, for a multiplier, the bonus just put in
    // place above. Without the earlier step, buying research 80 would leave research 2 worked out
    // with the old multiplier until the next pass.
    ++mm.NumberOfRschesDone;
    mm.GFM->LevelFX(RSCHLevelFX[1], 1);

    const ResearchRow& row = ResearchTable()[research];
    ResearchUpgradeBatcher(row.Shows);
    // Runs after the bonuses have been renewed, so that the particles named in the row are worked
    // out from the new values.
    mm.PartMan->RunBatches(row.Updates);
}

// Bonuses.

double Research::TotalBaseRsches() const {
    // The parts are added first and rounded down once, at the end: 40 researches done with 2.5
    // more from the other sources count as 42.
    const double milestones = mm.EM[8] ? mm.TC->ActualMilestones() : 0;
    const double orange = mm.Perk_O[4] ? mm.PS->OrangeRSCHbonus() : 0;
    return std::floor(milestones + mm.NumberOfRschesDone + orange);
}

// The sources are multiplied together, not added up, so each one raises what the others give.
// Those passed through percent are given in percent, and the rest are taken as ready factors. It
// reads the multipliers' current entries in bonuses, so its result depends on which of them have
// been worked out already.
BD Research::TotalRschMulti() const {
    const auto percent = [](double p) { return BD(Percent(p)); };
    BD multi = mm.CU->TotalRPBonus();
    for (const int research : Multipliers) multi *= percent(bonuses[research].ToDouble());
    multi *= percent(mm.PU->RPBonus());
    multi *= percent(mm.PS->ChevronsBonus());
    multi *= percent(mm.DCU->DCUBonus(64).ToDouble());
    for (const int item : {2, 25, 30, 80, 115}) multi *= percent(mm.SIHandler->ResearchesBonus(item));
    multi *= BD(mm.OLT->LTBonus(2, 1).ToDouble());
    multi *= BD(mm.PS->InfResearchesPurchased());
    for (const int tier : {1, 2, 3}) multi *= BD(mm.PS->RIAResearchesDoneBonus(tier).ToDouble());
    return multi;
}

// Only the base is rounded down, so the product can have a fraction: 41 researches with a
// multiplier of 1.5 make 61.5, and the bonuses are worked out from that.
BD Research::TotalRsches() const {
    return BD(TotalBaseRsches()) * TotalRschMulti();
}

void Research::SetAllResearchBonuses() {
    const BD rsches = TotalRsches();
    // With five researches to a tier the bound is 131 / 5 + 1 = 27, so the pass covers tiers 1 to
    // 26. The reserved tiers from 27 on keep the neutral values of the constructor.
    for (int tier = 1; tier < FirstReserved / ResearchesPerTier + 1; ++tier) SetTierBonuses(tier, rsches);
}

// Renews a whole tier although the callers often need only part of it: T10BonusSetter is there for
// researches 46 and 48, T15BonusSetter for 75 and T18BonusSetter for 86, whose rules count active
// units or the player's level. The others of the tier need a true total as well, so rsches can't
// be a placeholder here.
void Research::SetTierBonuses(int tier, BD rsches) {
    const int first = FirstResearchOfTier(tier);
    for (int research = first; research < first + ResearchesPerTier; ++research) SetBonus(research, rsches);
}

// The total matters only to rules that use it. Researches 29 and 30 go by upgrade levels, which is
// why their setters can pass 0. A reserved research stays neutral even if its flag is set.
void Research::SetBonus(int research, BD rsches) {
    const Grows rule = ResearchTable()[research].Rule;
    bonuses[research] = mm.AUP[research] && rule != Reserved ? BoughtBonus(research, rsches) : NotBought(rule);
}

double Research::AmountOf(int research) const {
    // The test for 7 has to come first, since red perk amounts exist only for researches 1 to 7.
    return research <= 7 && mm.Perk_R[research] ? tuning.PerkAmount[research] : tuning.Amount[research];
}

// The products of counts are worked out in 64 bits, and what no int holds stays at the largest int.
Bonus Research::BoughtBonus(int research, BD rsches) const {
    // The rules with an int result cut off the fraction of this amount, so 12.9 counts as 12.
    const double a = AmountOf(research);
    const auto times = [](std::int64_t amount, std::int64_t count) { return Saturate<int>(amount * count); };
    switch (ResearchTable()[research].Rule) {
        case Flat:
        case FlatDivider: return static_cast<int>(a);
        // An amount of 2 with 50 researches counted gives 100.
        case PerResearch: return BD(a) * rsches;
        case DividerPerResearch: return std::max(BD(a) * rsches, BD::One);  // a divider never raises a price
        case PerUnit:
            // The first count is widened before the adding, so the sum is made in 64 bits too. An
            // amount of 3 with 20, 15 and 10 active units gives 3 * 45 = 135.
            return times(static_cast<std::int64_t>(a),
                         std::int64_t{mm.Lab->CS_Quantity} + mm.Archive->AE_Quantity + mm.Inst->RG_Quantity);
        case PerLevel: return times(static_cast<std::int64_t>(a), mm.PlayerLevel);
        // The 0.5 here and the 20 below are fixed and don't come from the tuning, while the
        // description shows the tuning's amount. Whoever changes one has to change the other.
        case AlphaSpawnRate: return BD(0.5 * mm.A_SRLevel());
        case BetaSphereSize: return times(20, mm.B_SZLevel());
        case FlatBig:
        case FlatFactor:
        case FlatAddend: return BD(a);
        // The thousands aren't rounded: with an amount of 2, 3,500 researches give 7. At 400 the
        // product is 0.8, which is raised to 1 because this is a divider.
        case Per1000: return std::max(BD(a) * (rsches / 1000), BD::One);
        // A percentage that is added, so unlike the divider below it may lie under 1 and needs no
        // lower limit.
        case Per5000: return BD(a) * (rsches / 5000);
        case Per5000AtLeast1: return std::max(BD(a) * (rsches / 5000), BD::One);
        // Each unique perk multiplies once more: an amount of 1.1 with 3 perks gives 1.331, and
        // with none it gives 1, which changes nothing.
        case PowerOfPerks: return BD(std::pow(a, mm.PS->UniquePerksOwned));
        case Reserved: break;
    }
    return 0;
}

}  // namespace orvak
