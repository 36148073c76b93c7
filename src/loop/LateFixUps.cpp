// The last fix-up steps: rewards, perks, Singularity Cubes, records and statistics that older versions left out of
// step with today's rules; the token levels above the first tier's cap; new option defaults; and spending that the
// shops' contents don't account for.

#include <algorithm>
#include <cmath>

#include "core/state/PlayerState.h"
#include "loop/EventHandler.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "loop/StatisticsRounding.h"
#include "loop/TickHandler.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"
#include "singularity/SingularityDump.h"
#include "ui/Customization.h"

namespace orvak {
namespace {

using enum Particle;

// Level rewards that came after the levels some players had already passed.
constexpr RewardSlot LateRewards[] = {{30, 2}, {34, 2},  {38, 2},  {45},     {60, 2},  {92, 2},
                                      {113},   {120, 2}, {165, 2}, {170, 2}, {175, 2}, {230, 2}};

// Each unlock sets its flag of any time, which older versions forgot.
struct EverUnlocked {
    bool GameState::*Now;
    bool GameState::*Ever;
};
constexpr EverUnlocked Unlocks[] = {
    {&GameState::LabP, &GameState::LabPAT},
    {&GameState::EquipP, &GameState::EquipPAT},
    {&GameState::MoraleP, &GameState::MoralePAT},
    {&GameState::EgeP, &GameState::EgePAT},
    {&GameState::EgeDCTradesP, &GameState::EgeDCTradesPAT},
    {&GameState::ArchiveP, &GameState::ArchivePAT},
    {&GameState::TrinketsP, &GameState::TrinketsPAT},
    {&GameState::OutpostP, &GameState::OutpostPAT},
    {&GameState::CoTP, &GameState::CoTPAT},
    {&GameState::InstP, &GameState::InstPAT},
    {&GameState::DnaP, &GameState::DnaPAT},
    {&GameState::FoundP, &GameState::FoundPAT},
    {&GameState::GCorpP, &GameState::GCorpPAT},
    {&GameState::CorvusP, &GameState::CorvusPAT},
    {&GameState::BeaconP, &GameState::BeaconPAT},
    {&GameState::TiberiusP, &GameState::TiberiusPAT},
    {&GameState::ColossusP, &GameState::ColossusPAT},
    {&GameState::OuroborosP, &GameState::OuroborosPAT},
};

bool& Seventh(GameState& state, Numbered<bool, 1, 12> PerkState::*path) {
    return (state.*path)[7];
}

// The companions levelled past what an early Gamma Rank allows were a fault of older versions.
constexpr int EarlyGammaRank = 10;
constexpr int HighestEarlyCompanionLevel = 199;
constexpr int EarlyCompanions = 6;

// What the unaccounted spending is given back at, and what of it counts as gained.
constexpr float SpendingRefund = 1.25f;
constexpr float SpendingGained = 0.25f;

}  // namespace

void EventHandler::V08212c() {
    mm.v08212c = true;
}

void EventHandler::V08212m() {
    if (mm.v08212m) return;
    mm.SGS->UpdateVitalThings();
    for (const RewardSlot slot : LateRewards) {
        if (!mm.LVLRewardClaimed[slot]) mm.PM->Claim(slot);
    }
    RepairPerks();
    mm.AllTimePremiumSpent = std::max(mm.AllTimePremiumSpent, 0);
    mm.BaseTasksDone =
        std::max(mm.BaseTasksDone, mm.TotalEnterPasswordTasks + mm.TotalInputDataTasks + mm.TotalQuizTasks
                                       + mm.TotalMemoryCardTasks + mm.TotalSimbotSaysTasks);
    for (const auto& [now, ever] : Unlocks) {
        if (mm.*now) mm.*ever = true;
    }
    for (const Particle particle : EveryParticle) {
        if (mm.Unlocked[particle]) mm.UnlockedAllTime[particle] = true;
    }
    Begin(V082TaskAchievementGoalFixer());
    // A note that counts its wait from the menu's first opening must not be stamped in the same second.
    std::int64_t& research = mm.ResearchOpenedTimeStamp;
    if (research == mm.PersonalLog[LogGroup::Research][1].TimeStamp) ++research;
    // The Archive's opening is compared with Beta's first note rather than its own, as this step always has been.
    std::int64_t& archive = mm.ArchiveOpenedTimeStamp;
    if (archive == mm.PersonalLog[LogGroup::Beta][1].TimeStamp) ++archive;
    RepairTealPerks();
    RefundUnusableDumps();
    mm.PU->EntireCrystalShopValue(false);
    if (mm.PM->LevelPointsUnspent() < 0) mm.LevelPointsSpent = mm.TT->CurrentProgress_All();
    mm.FBTradesBool = true;
    if (!mm.FBBeastBool) mm.FBBeast_x3 = true;
    RepairRecords();
    RoundStatistics(mm);
    Begin(ContinueAfterDelay());
}

// A pot of dumped cubes pays its bonus only with its path's seventh perk; Juno's pot never did.
void EventHandler::RefundUnusableDumps() {
    const std::pair<Particle, Numbered<bool, 1, 12> PerkState::*> pots[] = {
        {Alpha, &PerkState::Perk_R}, {Beta, &PerkState::Perk_B},    {Ceti, &PerkState::Perk_Y},
        {Delta, &PerkState::Perk_L}, {Epsilon, &PerkState::Perk_P}, {Fenix, &PerkState::Perk_O},
        {Gamma, &PerkState::Perk_G}, {Helion, &PerkState::Perk_Bu}, {Ixion, &PerkState::Perk_T},
    };
    bool refunded = false;
    const auto refund = [&](BD& pot) {
        if (!(pot > BD::Zero)) return;
        mm.SC_Amt += pot;
        pot = BD::Zero;
        refunded = true;
    };
    for (const auto& [particle, path] : pots) {
        if (!Seventh(mm, path)) refund(mm.SCDumped[particle]);
    }
    refund(mm.SCDumped[Juno]);
    if (refunded) mm.SD->CalculateAllDumps();
}

// Counters, flags and stamps that older versions left empty.
void EventHandler::RepairRecords() {
    const auto ticks = [this] {
        if (mm.TotalSEsDone > 0 && mm.TicksAtSE < 1) mm.TicksAtSE = mm.TicksAllTime;
        if (mm.TotalSRsDone > 0 && mm.TicksAtSR < 1) mm.TicksAtSR = mm.TicksAllTime;
    };
    ticks();
    if (mm.GammaRank <= EarlyGammaRank && !mm.UnlockedAllTime[Juno] && mm.TimeWarpsDone == 0) {
        for (int companion = 1; companion <= EarlyCompanions; ++companion) {
            if (mm.CL[companion] > HighestEarlyCompanionLevel) mm.CL[companion] = 0;
        }
    }
    // The six other effects once had no tiers of their own: they take the first Alpha effect's.
    if (mm.BatteryEtc[1] == QualityTier{}) {
        for (QualityTier& tier : mm.BatteryEtc) tier = mm.Battery[Alpha][0];
    }
    if (mm.LVLRewardClaimed[RewardSlot{18, 2}]) mm.InfESP = true;
    if (mm.LVLRewardClaimed[RewardSlot{36, 2}]) mm.InfUSP = true;
    if (mm.LVLRewardClaimed[RewardSlot{50}]) mm.TalentsP = true;
    const std::int64_t now = mm.OI->UnixNow();
    if (mm.TotalSRsDone > 0 && mm.TimeofLastSR < 1) mm.TimeofLastSR = now;
    if (mm.TotalSEsDone > 0 && mm.TimeofLastSE < 1) mm.TimeofLastSE = now;
    ticks();
}

// The step is settled only once the clock is known, and a little after.
Routine EventHandler::ContinueAfterDelay() {
    for (int polls = 0; polls <= 100 && mm.OI->CurrentTimeUnknown(); ++polls) co_await Wait(0.1s);
    co_await Wait(2s);
    mm.TH->SetSessionValues1();
    mm.v08212m = true;
}

// The first tier stopped at 1000 levels; what was paid above it buys second-tier levels, and the rest is tokens.
void EventHandler::V08212o() {
    if (mm.v08212o) return;
    mm.MainScreenGainsDisabled = !mm.MainScreenGainsEnabled;
    TokenShop& shop = *mm.TokenShop;
    for (int index = 0; index < PerTokenOutput<int>::Count; ++index) {
        const auto line = static_cast<TokenOutput>(index);
        int& first = shop.Line(line).Tier1.In(mm);
        if (first <= TokenTier1Max) continue;
        double amount = shop.RefundOutputTokens(first);
        first = TokenTier1Max;
        int& second = shop.Line(line).Tier2.In(mm);
        while (second < shop.TokenOutBaseMax()) {
            const double price = shop.OutCost2(line, 1);
            if (!(amount > price)) break;
            ++second;
            amount -= price;
        }
        shop.AddTokens(amount);
    }
    mm.TH->SetSessionValues1();
    mm.v08212o = true;
}

void EventHandler::V08213() {
    if (mm.v08213) return;
    mm.Logbook_Events_On = true;
    mm.ParticleRibbon_Disabled = false;
    mm.CUST->ParticleUpgradePanelAndUpgradeMenuTypeSetter();
    if (mm.PlayerLevel >= 5) {
        boxShown[static_cast<std::size_t>(FixUpBox::NewOptions)] = true;
        ShowBoxes();
        mm.TokenShop->EntireTokenShopValue(false);
    }
    mm.v08213 = true;
}

// Spending that the shops' contents don't explain is given back with a quarter more. A negative difference in one
// currency can take back what the other overpays, but never more than the player holds.
void EventHandler::V08213a() {
    if (mm.v08213a) return;
    mm.Proj_IBB = true;
    mm.UnaccountedForPremiumSpent = 0;
    mm.UnaccountedForTokensSpent = 0;
    mm.TokenShop->EntireTokenShopValue(false);
    mm.PU->EntireCrystalShopValue(false);
    const int premium = mm.UnaccountedForPremiumSpent;
    const double tokens = mm.UnaccountedForTokensSpent;
    if (premium + tokens > 0) {
        const auto crystals = [premium](float share) {
            return static_cast<int>(std::trunc(share * static_cast<float>(premium)));
        };
        mm.Premium = std::max(mm.Premium + crystals(SpendingRefund), 0);
        mm.AllTimePremiumGained = std::max(mm.AllTimePremiumGained + crystals(SpendingGained), 0);
        mm.Tokens = std::max(mm.Tokens + std::nearbyint(SpendingRefund * tokens), 0.0);
        mm.AllTimeTokensGained = std::max(mm.AllTimeTokensGained + std::nearbyint(SpendingGained * tokens), 0.0);
        mm.UnaccountedForPremiumSpent = 0;
        mm.UnaccountedForTokensSpent = 0;
    }
    mm.TH->SetSessionValues1();
    mm.v08213a = true;
}

}  // namespace orvak
