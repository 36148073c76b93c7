#include "harness/Saves.h"

#include "app/Game.h"
#include "harness/FakePlatform.h"
#include "loop/StartGameSetter.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "progression/LevelRewards.h"
#include "records/Tutorial.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveSystem.h"
#include "ui/BuyLines.h"

namespace orvak {
namespace {

using enum Particle;

std::string Encoded(const GameState& state) {
    return *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
}

// What every start takes for granted: the tutorials and first-run notes seen, the first levels' gates open.
void PastTheStart(GameState& state) {
    state.IsNotNewPlayer = state.popUpMainSeen = state.popUpMain2Seen = state.popUpSingularitySeen = true;
    for (const TutorialRow& tutorial : Tutorials()) state.*tutorial.Flag = true;
    state.L1PMMarketP = state.L2UpgAdsPremP = state.L3AutoExCenChestsP = state.L4CameraTasksToolbeltP = true;
    state.L5AchieveDailyP = true;
    state.Unlocked = state.UnlockedAllTime = PerParticle<bool>::Filled(true);
}

// Every facility and side panel bought, now and for all time.
void FacilitiesOpen(GameState& state) {
    for (bool* flag : {&state.LabP, &state.EquipP, &state.MoraleP, &state.EgeP, &state.EgeDCTradesP, &state.ArchiveP,
                       &state.TrinketsP, &state.OutpostP, &state.CoTP, &state.InstP, &state.DnaP, &state.FoundP,
                       &state.GCorpP, &state.CorvusP, &state.BeaconP, &state.TiberiusP})
        *flag = true;
    for (bool* flag :
         {&state.LabPAT, &state.EquipPAT, &state.MoralePAT, &state.EgePAT, &state.EgeDCTradesPAT, &state.ArchivePAT,
          &state.TrinketsPAT, &state.OutpostPAT, &state.CoTPAT, &state.InstPAT, &state.DnaPAT, &state.FoundPAT,
          &state.GCorpPAT, &state.CorvusPAT, &state.BeaconPAT, &state.TiberiusPAT})
        *flag = true;
    state.Sci_Amt = BD(4, 9);
    state.SciL = 850, state.EquipL = 120, state.MoraleL = 160;
    state.Archbot_Amt = BD(2, 8);
    state.ArchbotsL = 300, state.TrinketsL = 100, state.OutpostsL = 40;
    state.Reb_Amt = BD(6, 7);
    state.RebirthL = 1600, state.DnaL = 950, state.FoundL = 900;
    state.Art_Amt = BD(3, 12);
    for (int& level : state.ArtL) level = 60;
    state.EgeAPTradesLevel = 400, state.EgeDCTradesLevel = 150;
    state.Sol_Amt = BD(5, 10);
    for (int& level : state.SolL) level = 40;
}

// A dozen events, whose prisms bought thirteen perks: the first items claimed and the next in reach, the vault's first
// milestones levelled and cubes in the dump's open pots. No prism is held, as one would lock the vault.
void SingularityUnderWay(GameState& state) {
    state.SingularityP = state.SingularityPAT = true;
    state.TotalSEsDone = 13;
    for (const int perk : {1, 2, 3, 4, 5, 7}) state.Perk_R[perk] = true;  // the seventh opens Alpha's pot
    for (const int perk : {1, 2, 4, 5, 7}) state.Perk_B[perk] = true;
    state.Perk_W[1] = state.Perk_W[2] = true;
    state.SENumber = 13;
    state.SC_Amt = BD(4, 14);
    state.SC_AllTime = BD(9, 15);
    for (int milestone = 1; milestone <= 4; ++milestone) {
        state.milestoneUnlocked[milestone] = true;
        state.SCMilestone[milestone] = 6 - milestone;
    }
    state.milestoneUnlocked[5] = true;
    state.EP_SCDumped = BD(2, 14);
    state.SCDumped[Alpha] = BD(1, 14);
    state.SCDumped[Beta] = BD(5, 13);
    state.allocateAllDumpUnlocked = true;
    state.SCDump1st10 = true;
    for (const int item : SingularityItems) {
        if (item > 12) break;
        state.PItemUnlocked[item] = true;
        if (item > 9) continue;  // items 10 and 12 wait to be claimed
        state.PItemClaimed[item] = true;
        if (decltype(state.PItem)::Has(item)) state.PItem[item] = true;
    }
}

// A player at the top of the game spends as they go: every line is levelled while its next levels cost no more than a
// share of what pays for them, and the particles and Cash are a few minutes of their output. A few rounds of that,
// each paid from ten minutes of output at the levels the last left, bring every line near the edge of what its
// currency affords, whatever its price's curve. G-Points aren't spent, so that the Gamma Rank stays where it is.
constexpr double SpentShare = 0.25;
constexpr int SpendingRounds = 10;
constexpr Seconds OutputBetweenRounds = 10min, OutputLeft = 2min;
constexpr int MostLevelsAtOnce = 1 << 16;

// The most levels of the line that cost at most that share of its currency: found by doubling, then halving.
int LevelsWithin(const BuyLine& line) {
    const BD budget = *line.Currency * SpentShare;
    const auto within = [&](int count) { return line.CanAfford(count) && line.Price(count) <= budget; };
    if (!within(1)) return 0;
    int low = 1, high = 2;
    while (high <= MostLevelsAtOnce && within(high)) low = high, high *= 2;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (within(middle) ? low : high) = middle;
    }
    return low;
}

void EarnFor(MM& mm, Seconds length) {
    mm.SGS->UpdateVitalThings();
    mm.Cash_Amt = mm.MarketMan->CashPerSecCalculation() * length.count();
    for (const Particle particle : EveryParticle)
        mm.Amt[particle] = mm.Producers[particle]->OutputPerSec * length.count();
}

void SpendAsAPlayerWould(MM& mm) {
    for (int round = 0; round < SpendingRounds; ++round) {
        if (round > 0) EarnFor(mm, OutputBetweenRounds);
        for (const BuyLine& line : mm.Lines->All()) {
            if (line.Group == Tints::Modules || line.Group == Tints::Companions) continue;
            if (const int levels = LevelsWithin(line); levels > 0) line.Buy(levels);
        }
    }
    EarnFor(mm, OutputLeft);
}

// Where the veteran's spending starts: what opens each layer, and levels and amounts of the order a player there has.
GameState VeteranBeforeSpending(DateTime saved) {
    GameState state;
    PastTheStart(state);
    UpToDate(state);
    // and the one-time steps of no version, which a player who came through them has behind them too
    state.APDCOneTimeLvl = state.oneTimeGpMultVariableChange = state.oneTimeAutoClaim_33_37 = true;
    state.oneTimeSetAPDCTradeRatio = state.oneTimeSetModule0 = state.OneTimeTalentRespec2 = true;
    state.TimeOfSave = saved;

    // The last level, with every reward it passed claimed and what they opened open.
    state.PlayerLevel = 5000;
    for (const auto& [slot, reward] : LevelRewards()) {
        if (!reward.Offered) continue;
        state.LVLRewardClaimed[slot] = true;
        if (reward.Unlocks) reward.Unlocks->Open(state);
    }
    for (const int talent : {1, 2, 3, 4, 5, 6}) state.PPLVL[talent] = state.ICLVL[talent] = 10;

    // Particles, market and the run's resets; the particles about twenty minutes of their output.
    const PerParticle<BD> amounts = {{BD(7, 61), BD(2, 65), BD(3, 67), BD(5, 38), BD(5, 33), BD(1, 32), BD(5, 37),
                                      BD(2.5, 27), BD(1, 22), BD(2.5, 7)}};
    for (const Particle particle : EveryParticle) {
        state.StatLevel[particle] = {400, 180, 100, 50};
        state.Amt[particle] = amounts[particle];
        state.Gained[particle].AllTime = state.Amt[particle] * 1000;
        state.Gained[particle].ThisSR = state.Amt[particle] * 10;
    }
    state.EPLevel = state.BULevel = 300;
    state.Cash_Amt = BD(1, 95);
    state.Cash_Gained.AllTime = BD(1, 99);
    state.Cash_Gained.ThisSR = BD(2, 96);
    state.ResetSimP = state.ResetSimPAT = true;
    state.DC_Amt = BD(2, 44);
    for (int& level : state.DCIMOLevel) level = 40;
    for (int& level : state.DCIMCLevel) level = 40;
    state.DC_Gained.AllTime = BD(1, 48);
    state.TotalSRsDone = 420, state.SRsThisSE = 30;
    for (int milestone = 1; milestone <= 60; ++milestone) state.DCUP[milestone] = true;
    state.DCMsPurchased = 60;
    for (int research = 1; research <= 90; ++research) state.AUP[research] = true;
    state.NumberOfRschesDone = 90;

    FacilitiesOpen(state);

    // The infinity tab with its three menus and the quick buy.
    state.IUDCInfP = state.InfESP = state.InfUSP = true;
    state.InfQBPerformed = state.InfQBPerc01Unlocked = state.InfQBPerc10Unlocked = true;
    state.InfQBMenuESUnlocked = true;
    for (const Particle particle : EveryParticle) {
        state.DCUI_PS_Out[particle] = 40;
        state.DCUI_PS_Stat[particle] = {30, 30, 30, 30};
    }
    for (auto* menu :
         {&state.ES_LabLvl, &state.ES_ArcLvl, &state.ES_EgeLvl, &state.ES_InsLvl, &state.ES_GCoLvl, &state.ES_TibLvl})
        for (int& level : *menu) level = 15;
    for (int& level : state.ES_CoTLvl) level = 15;
    for (int& level : state.ES_CrvLvl) level = 10;
    for (int& level : state.DCUI_US) level = 8;
    state.DCUI_US_EP = state.DCUI_US_BU = state.DCUI_US_DC = 8;

    // Every automation bought: the particles' rows to their top, the menus' part of the way.
    for (int& level : state.AutoLvl) level = 10;
    for (int row = static_cast<int>(AutoRow::Research); row <= static_cast<int>(AutoRow::Tiberius2); ++row)
        state.AutoLvl[static_cast<AutoRow>(row)] = 3;
    for (const AutoRow row : {AutoRow::Sales, AutoRow::Market, AutoRow::Alpha, AutoRow::Beta}) state.Sit[row] = true;
    for (int& value : state.AutomationValue) value = 8;
    for (int group = 2; group <= 4; ++group) state.RschAutomationUnlocked_Sit[group] = true;

    // Both shops, their tabs open, and their bots.
    state.Premium = 6'000;
    state.AllTimePremiumGained = 40'000;
    state.Out_AP_Level = state.Out_EP_Level = 40;
    for (int& level : state.Out_Level) level = 15;
    state.Cost_AP_Level = 20;
    state.S_DC_Level = state.S_GP_Level = state.S_SC_Level = 5;
    state.OTB_EP = state.OTB_BU = state.OTB_AP = state.OTB_Lab = true;
    state.CrystalSubMenusUnlocked = true;
    state.Tokens = 2'400;
    state.AllTimeTokensGained = 30'000;
    state.TokenCash_OutLvl = 200;
    for (int& level : state.Token_OutLvl) level = 60;
    state.TokenSubMenusUnlocked = true;
    state.SBot_CrystalLvl = state.SBot_TokenLvl = state.SBot_CashLvl = 5;
    state.BBBot_TokenLvl = state.BBBot_DurationLvl = state.BBBot_CashLvl = 5;
    state.DaysSinceNG = state.DaysClaimed = state.DaysClaimedAllTime = 120;
    state.DailyGiftCycleCount = 3;
    state.DailyGiftClaimed[1] = state.DailyGiftClaimed[2] = true;

    // A task waiting, tickets and time skips to spend.
    state.TaskButtonActive = true;
    state.BaseTasksDone = 340;
    for (int reward = 1; reward <= 12; ++reward) state.TR[reward] = true;
    state.TaskTickets = 25;
    state.TimeSkip03 = state.TimeSkip05 = 4;
    state.TimeSkip12 = 1;

    // The Gamma Corporation at its fourth rank.
    state.GPnts = BD(5, 9);
    state.GammaRank = 4;
    state.GpBaseBoughtLevel = 60, state.GpMultiBoughtLvl = 40, state.GpIntervalBoughtLevel = 20;
    for (int card = 1; card <= 6; ++card) state.CL[card] = 25;
    for (int module = 0; module <= 12; ++module) state.ModL[module] = 6;

    SingularityUnderWay(state);

    // Corvus and the colony.
    state.ExtractionOps = 600;
    state.RadarLevel = 120, state.BeaconLevel = 40;
    for (int project = 1; project <= 9; ++project) state.CFL[project] = 12;
    state.Emb_Amt = BD(4, 7);
    for (int& level : state.TEmbL) level = 30;
    for (int upgrade = 1; upgrade <= 4; ++upgrade) state.EULevel[upgrade] = 5;
    for (int milestone = 1; milestone <= 3; ++milestone) state.EM[milestone] = true;

    // The Ouroboros past the hundredth share, with the loop techs and the Zagreus project open.
    state.OuroborosP = state.OuroborosPAT = true;
    state.SharesBought = 104;
    state.OuroCycles = 30, state.Penrose_Amt = 12;
    state.ZagreusUnlocked = true;
    state.ZATLevel[0] = 1;
    for (int tech = 0; tech <= 5; ++tech) state.LTLevel[tech] = 20 - 3 * tech;
    state.J_Penrose_Gained.AllTime = 42;

    // The hauler mine, bought with tokens, in its second layer.
    state.haulerMineUnlocked = true;
    state.haulerMineUnlockDate = saved - std::chrono::days(9);
    state.haulerMineLanesUnlocked = 1;
    state.haulerMineLaneProgress = 5.5 * 3600;
    state.HaulerMineMilestoneLevels = {1, 1, 2};
    state.hasRecievedStartingDirt = true;
    state.rareDirt = 6, state.rareDirtAllTime = 40;

    return state;
}

}  // namespace

void UpToDate(GameState& state) {
    for (bool GameState::*done : {&GameState::v08200, &GameState::v08207CrystalCostRefundCheck, &GameState::v08209,
                                  &GameState::v08209a, &GameState::v08211, &GameState::v08212c, &GameState::v08212m,
                                  &GameState::v08212o, &GameState::v08213, &GameState::v08213a})
        state.*done = true;
    for (bool GameState::*pending : {&GameState::v082HasntSeenPerkPanel, &GameState::v082HasntSeenLPPanel,
                                     &GameState::v082HasntSeenTokenRefundPanel, &GameState::v08207HasntSeenWPerkPanel,
                                     &GameState::v08207HasntSeenYPerkPanel, &GameState::v08211HasntSeenPerkPanel})
        state.*pending = false;
}

std::string LateGameSave(DateTime saved) {
    GameState state;
    state.IsNotNewPlayer = state.popUpMainSeen = state.popUpMain2Seen = state.popUpSingularitySeen = true;
    for (const TutorialRow& tutorial : Tutorials()) state.*tutorial.Flag = true;
    state.PlayerLevel = 30;
    state.L1PMMarketP = state.L2UpgAdsPremP = state.L3AutoExCenChestsP = state.L4CameraTasksToolbeltP = true;
    state.L5AchieveDailyP = true;
    state.Unlocked = state.UnlockedAllTime = PerParticle<bool>::Filled(true);
    for (const Particle particle : EveryParticle) {
        state.StatLevel[particle] = {140, 64, 31, 12};
        state.Amt[particle] = Pow(BD(7.3), 40 - 4 * IndexOf(particle));
    }
    state.EPLevel = state.BULevel = 40;
    state.Cash_Amt = BD(3, 40);
    state.DC_Amt = BD(2, 9);
    state.TotalSRsDone = state.SRsThisSE = 25;
    for (int milestone = 1; milestone <= 30; ++milestone) state.DCUP[milestone] = true;
    state.DCMsPurchased = 30;
    for (int research = 1; research <= 60; ++research) state.AUP[research] = true;
    state.NumberOfRschesDone = 60;
    state.TimeOfSave = saved;
    return Encoded(state);
}

std::string OpenGameSave(DateTime saved) {
    FakePlatform machine;
    machine.Clock = saved;
    Game game(machine);
    game.GetScene().Root().Hide();  // nothing that only a player would see is done
    MM& mm = game.GetMM();
    mm.State() = VeteranBeforeSpending(saved);
    mm.SS->CheckEverythingOnLoad();
    SpendAsAPlayerWould(mm);
    GameState state = mm.State();
    state.TimeOfSave = saved;
    return Encoded(state);
}

}  // namespace orvak
