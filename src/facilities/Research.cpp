#include "facilities/Research.h"

#include <algorithm>
#include <cmath>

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
constexpr int FirstReservedTier = 25;  // whole tiers out of reach
constexpr int FirstReserved = 131;     // researches out of reach
const BD Far{1, 300};

// Research prices are whole Cash: one below 100,000 shows no cents.
constexpr NumberStyle WholeCash{};

// The researches whose bonus multiplies the researches done.
constexpr int Multipliers[] = {80, 81, 83, 84, 87, 88, 89, 91, 92, 93, 94};

bool IsMultiplier(int research) {
    return std::ranges::count(Multipliers, research) > 0;
}

bool Valid(int research) {
    return research >= 1 && research <= ResearchCount;
}

bool ValidTier(int tier) {
    return tier >= 1 && tier <= ResearchTierCount;
}

BD OutOfReach(BD price, int times) {
    price += Far;
    for (int i = 0; i < times; ++i) price *= Far;
    return price;
}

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

Research::Research(MM& mm, const ResearchWidgets& widgets, const ResearchTuning& tuning)
    : Manager(mm),
      widgets(widgets),
      tuning(tuning),
      folds(
          ResearchTierCount, [this](int tier) -> bool& { return this->mm.TierOpenState_RSCH[tier]; },
          [this](int tier) -> Fold& { return *this->widgets.Tiers[tier].Body; }) {
    for (int research = 1; research <= ResearchCount; ++research)
        bonuses[research] = NotBought(ResearchTable()[research].Rule);
    widgets.Groups->OnChosen += [this](std::size_t index) { SelectGroup(int(index) + 1); };
}

void Research::Start() {
    mm.MN->Attach(Menu::Research, {.Widgets = widgets.Panel, .Opened = [this] { OpenResearchMenuBatcher(); }});
    mm.Ring->Attach(widgets.Ring);
    for (int research = 1; research <= ResearchCount; ++research) {
        mm.Lines->Add({.Group = Tints::Research,
                       .Button = widgets.Rows[research].Card.Buy,
                       .Currency = &mm.Cash_Amt,
                       .Price = [this, research](int) { return Price(research); },
                       .Owned = [this, research] { return mm.AUP[research]; },
                       .Buy = [this, research](int) { BuyResearch(research); },
                       .PriceStyle = WholeCash});
    }
    for (int tier = 1; tier <= ResearchTierCount; ++tier) {
        const ResearchTierWidgets& parts = widgets.Tiers[tier];
        const BuyLine& whole = mm.Lines->Add({.Group = Tints::Research,
                                              .Button = parts.BuyAllButton,
                                              .Currency = &mm.Cash_Amt,
                                              .Price = [this, tier](int) { return TierCost(tier); },
                                              .Owned = [this, tier] { return TierBought(tier); },
                                              .Buy = [this, tier](int) { MultiBuy_Tier(tier); },
                                              .PriceStyle = WholeCash});
        // The whole tier's button is there only while the whole tier can be paid for.
        mm.BR->Add(Tints::Research,
                   {.Target = parts.BuyAllButton,
                    .Affordable = [&whole] { return whole.CanAfford(1); },
                    .Gate = [this, tier] { return MenuIsOpen() && GroupOfTier(tier) == selectedGroup; },
                    .Shows = parts.BuyAll});
    }
    CheckEverything();
}

void Research::CheckEverything() {
    SetAllResearchBonuses();
    SetRschTierOpenStates();
}

// Buying.

BD Research::Price(int research) const {
    if (!Valid(research)) return BD::PositiveInfinity;
    return research >= FirstReserved ? OutOfReach(tuning.Price[research], 6) : tuning.Price[research];
}

BD Research::TierCost(int tier) const {
    if (!ValidTier(tier)) return BD::PositiveInfinity;
    const int first = FirstResearchOfTier(tier);
    if (tier < FirstDoubleTier) {
        double sum = 0;
        for (int research = first; research < first + ResearchesPerTier; ++research)
            sum += tuning.Price[research].ToDouble();
        return sum;
    }
    BD sum = 0;
    for (int research = first; research < first + ResearchesPerTier; ++research) sum += tuning.Price[research];
    return tier >= FirstReservedTier ? OutOfReach(sum, 7) : sum;
}

bool Research::TierBought(int tier) const {
    if (!ValidTier(tier)) return false;
    const int first = FirstResearchOfTier(tier);
    for (int research = first; research < first + ResearchesPerTier; ++research)
        if (!mm.AUP[research]) return false;
    return true;
}

bool Research::GroupIsMaxed(int group) const {
    for (int tier = ResearchTiersPerGroup * (group - 1) + 1; tier <= ResearchTiersPerGroup * group; ++tier)
        if (!TierBought(tier)) return false;
    return group >= 1 && group <= 3;
}

void Research::BuyResearch(int research) {
    if (!Valid(research) || mm.AUP[research]) return;
    const BD price = Price(research);
    if (!BuyLine::Covers(mm.Cash_Amt, price)) return;
    Pay(research, price);
}

void Research::MultiBuy_Tier(int tier) {
    if (!ValidTier(tier) || !BuyLine::Covers(mm.Cash_Amt, TierCost(tier))) return;
    // The whole tier has been paid for, so none of it is left behind by a rounding.
    const int first = FirstResearchOfTier(tier);
    for (int research = first; research < first + ResearchesPerTier; ++research)
        if (!mm.AUP[research]) Pay(research, Price(research));
    RschTierClose(tier);
}

void Research::Pay(int research, BD price) {
    mm.AUP[research] = true;
    // A multiplier of the researches done is put in place first, so that every bonus worked out below includes it.
    if (IsMultiplier(research)) SetTierBonuses(TierOfResearch(research), TotalRsches());

    mm.Cash_Amt = std::max(mm.Cash_Amt - price, BD::Zero);
    ++mm.NumberOfRschesDone;
    mm.GFM->LevelFX(RSCHLevelFX[1], 1);

    const ResearchRow& row = ResearchTable()[research];
    ResearchUpgradeBatcher(row.Shows);
    RunBatches(row.Updates);
}

void Research::RunBatches(Batches batches) {
    for (const Particle particle : EveryParticle)
        if (batches & (1 << IndexOf(particle))) mm.Producers[particle]->UpgBatcher();
    if (batches & MarketBatch) mm.MarketMan->Market_UpgBatcher();
}

// Bonuses.

double Research::TotalBaseRsches() const {
    const double milestones = mm.EM[8] ? mm.TC->ActualMilestones() : 0;
    const double orange = mm.Perk_O[4] ? mm.PS->OrangeRSCHbonus() : 0;
    return std::floor(milestones + mm.NumberOfRschesDone + orange);
}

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

BD Research::TotalRsches() const {
    return BD(TotalBaseRsches()) * TotalRschMulti();
}

void Research::SetAllResearchBonuses() {
    const BD rsches = TotalRsches();
    for (int tier = 1; tier < FirstReserved / ResearchesPerTier + 1; ++tier) SetTierBonuses(tier, rsches);
}

void Research::SetTierBonuses(int tier, BD rsches) {
    const int first = FirstResearchOfTier(tier);
    for (int research = first; research < first + ResearchesPerTier; ++research) SetBonus(research, rsches);
}

void Research::SetBonus(int research, BD rsches) {
    const Grows rule = ResearchTable()[research].Rule;
    bonuses[research] = mm.AUP[research] && rule != Reserved ? BoughtBonus(research, rsches) : NotBought(rule);
}

double Research::AmountOf(int research) const {
    return research <= 7 && mm.Perk_R[research] ? tuning.PerkAmount[research] : tuning.Amount[research];
}

// The products of counts are worked out in 64 bits, and what no int holds stays at the largest int.
Bonus Research::BoughtBonus(int research, BD rsches) const {
    const double a = AmountOf(research);
    const auto times = [](std::int64_t amount, std::int64_t count) { return Saturate<int>(amount * count); };
    switch (ResearchTable()[research].Rule) {
        case Flat:
        case FlatDivider: return static_cast<int>(a);
        case PerResearch: return BD(a) * rsches;
        case DividerPerResearch: return std::max(BD(a) * rsches, BD::One);  // a divider never raises a price
        case PerUnit:
            return times(static_cast<std::int64_t>(a),
                         std::int64_t{mm.Lab->CS_Quantity} + mm.Archive->AE_Quantity + mm.Inst->RG_Quantity);
        case PerLevel: return times(static_cast<std::int64_t>(a), mm.PlayerLevel);
        case AlphaSpawnRate: return BD(0.5 * mm.A_SRLevel());
        case BetaSphereSize: return times(20, mm.B_SZLevel());
        case FlatBig:
        case FlatFactor:
        case FlatAddend: return BD(a);
        case Per1000: return std::max(BD(a) * (rsches / 1000), BD::One);
        case Per5000: return BD(a) * (rsches / 5000);
        case Per5000AtLeast1: return std::max(BD(a) * (rsches / 5000), BD::One);
        case PowerOfPerks: return BD(std::pow(a, mm.PS->UniquePerksOwned));
        case Reserved: break;
    }
    return 0;
}

}  // namespace orvak
