/*
 * Keeps the choices of which a player picks one value, although the game state stores them as a
 * separate bool for every value. The Groups table ties those flags to texts, numbers and unlocks;
 * Chosen turns them into one index, SetOnly writes an index back, and Repair settles flags that
 * contradict each other. RepairOptions does this for every group and then for some loose switches,
 * and belongs before code that reads the flags directly. New players start from two plain lists of
 * flags, apart from the groups.
 */
#include "ui/options/OptionTable.h"

#include <algorithm>
#include <utility>

namespace orvak {
namespace {

using S = GameState;

// Reads the flag of every member, so it must not get a group with a null flag. The three groups
// that have one, BulkBuySide, DCPer and GPPer, use ClearLosers, which doesn't count.
auto CountSet(const OptionGroup& group, const GameState& state) {
    return std::ranges::count_if(group.Members, [&](const auto& member) { return state.*member.Flag; });
}

// Keeps what the player sees as chosen where the usual repair would fall back to the default. With
// both RS_DCpH and RS_DCpD set, the last counts, so "per day" stays and the hour flag is cleared.
// The choice is worked out before SetOnly writes anything.
void ClearLosers(const OptionGroup& group, GameState& state) {
    group.SetOnly(state, group.Chosen(state));
}

// Leaves several flags set on purpose. With 1% and 10% both unlocked and set, 10% counts as chosen
// and the 1% flag stays as it is.
void KeepLosers(const OptionGroup& group, GameState& state) {
    for (const auto& member : group.Members) {
        // Locked values must go before the choice is made. If 1% and 25% are set but 25% isn't
        // unlocked, its flag is cleared here and the choice falls on 1%.
        if (member.Needs && !(state.*member.Needs)) state.*member.Flag = false;
    }
    // Changes something only when no flag is left: the choice is then the default, whose flag is
    // set here.
    state.*group.ChosenMember(state).Flag = true;
}

// Without the item even a single valid choice is taken back: "x10" tokens become "x1" if PItem[9]
// is missing.
template <int Item>
void NeedsItem(const OptionGroup& group, GameState& state) {
    if (!state.PItem[Item] || CountSet(group, state) != 1) group.SetOnly(state, group.Default);
}

void RepairAutoBB(const OptionGroup& group, GameState& state) {
    // The count has to be taken before NeedsItem, which always leaves exactly one flag set. With
    // no amount set the switch keeps its state, and only the amount becomes "x1".
    if (!state.PItem[5] || CountSet(group, state) > 1) state.AutoCustomBB_Enabled = false;
    NeedsItem<5>(group, state);
}

// A weak device can't take 250 passes, and a contradiction gets the gentlest amount.
void RepairBeast(const OptionGroup& group, GameState& state) {
    if (CountSet(group, state) == 0) state.FBBeast_x3 = true;
    // Runs after the line above, so that an empty choice on such a device first becomes 250 and
    // then 100.
    if (state.DeviceIsPixel6orMotoG && std::exchange(state.FBBeast_x3, false)) state.FBBeast_x2 = true;
    // Must come last, because the step down can itself make a second flag: 25 and 250 on a weak
    // device turn into 25 and 100, and end as 25.
    if (CountSet(group, state) > 1) group.SetOnly(state, 0);
}

// In the order of Option.
// clang-format off
const OptionGroup Groups[] = {
    {.Id = Option::Gains,
     .Members = {{&S::MainScreenGainsDisabled, "Off"}, {&S::GainsPerSec, "Second"}, {&S::GainsPerMin, "Minute"},
                 {&S::GainsPerHr, "Hour"}},
     .Default = 1},
    {.Id = Option::ResourceList,
     .Members = {{&S::ResourceListNormal, "Normal"}, {&S::ResourceListCompact, "Compact"},
                 {&S::ResourceListMini, "Mini"}}},
    {.Id = Option::UpgradeMenu,
     .Members = {{&S::UpgradeMenuNormalBool, "Normal"}, {&S::UpgradeMenuCompactBool, "Compact"},
                 {&S::UpgradeMenuMiniBool, "Mini"}}},
    {.Id = Option::ParticlePanel,
     .Members = {{&S::ParticlePanelNormal, "Normal", 660}, {&S::ParticlePanelCompact, "Compact", 590},
                 {&S::ParticlePanelMini, "Mini", 500}}},
    {.Id = Option::BulkBuySide,
     .Members = {{nullptr, "Left"}, {&S::ParticleBulkBuyButtonRight, "Right"}},
     .OwnRepair = ClearLosers},
    {.Id = Option::QuickChangePosition,
     .Members = {{&S::PQCP1, "Bottom"}, {&S::PQCP2, "Left"}}},
    {.Id = Option::ParticleBoxStyle,
     .Members = {{&S::LUBp_Scrolling, "Rising"}, {&S::LUBp_ScrollingTall, "Soaring"}, {&S::LUBp_Parked, "Parked"}}},
    {.Id = Option::MenuBoxStyle,
     .Members = {{&S::LUBm_Scrolling, "Rising"}, {&S::LUBm_ScrollingTall, "Soaring"}, {&S::LUBm_Parked, "Parked"}}},
    {.Id = Option::BoxPosition,
     .Members = {{&S::LUB_AnchorAuto, "Auto"}, {&S::LUB_AnchorHigh, "High"}, {&S::LUB_AnchorLow, "Low"},
                 {&S::LUB_AnchorBottom, "Bottom"}}},
    {.Id = Option::LandscapeWidth,
     .Members = {{&S::Landscape_Menu_Normal, "Normal", 1000}, {&S::Landscape_Menu_Wide, "Wide", 1500},
                 {&S::Landscape_Menu_Xtra, "Extra", 2000}, {&S::Landscape_Menu_Full, "Full"}}},

    {.Id = Option::Notation,
     .Members = {{&S::NumbersSta, "Standard"}, {&S::NumbersSci, "Scientific"}},
     .OwnRepair = ClearLosers},
    // Each is the first value that would be rounded up to its power of ten.
    {.Id = Option::SciThreshold,
     .Members = {{&S::SciTHe3, "1e3", 999.995}, {&S::SciTHe4, "1e4", 9999.995}, {&S::SciTHe5, "1e5", 99999.995},
                 {&S::SciTHe6, "1e6", 999999.995}},
     .Default = 2},
    {.Id = Option::DCPer,
     .Members = {{nullptr, "Data Cubes per minute", 60}, {&S::RS_DCpH, "Data Cubes per hour", 3600},
                 {&S::RS_DCpD, "Data Cubes per day", 86400}},
     .OwnRepair = ClearLosers, .LastCounts = true},
    {.Id = Option::GPPer,
     .Members = {{nullptr, "TOTAL G-POINTS PER SEC.", 1}, {&S::GC_GPpM, "TOTAL G-POINTS PER MIN.", 60},
                 {&S::GC_GPpH, "TOTAL G-POINTS PER HR.", 3600}},
     .OwnRepair = ClearLosers},

    {.Id = Option::MaxBuyDelay,
     .Members = {{&S::MaxBuyDelay020Bool, "0.2s", 0.2}, {&S::MaxBuyDelay030Bool, "0.3s", 0.3},
                 {&S::MaxBuyDelay050Bool, "0.5s", 0.5}, {&S::MaxBuyDelay060Bool, "0.6s", 0.6},
                 {&S::MaxBuyDelay075Bool, "0.75s", 0.75}},
     .Default = 2},
    {.Id = Option::MaxBuyConfirm,
     .Members = {{&S::MaxBuyConfirm020Bool, "0.2s", 0.2}, {&S::MaxBuyConfirm030Bool, "0.3s", 0.3},
                 {&S::MaxBuyConfirm050Bool, "0.5s", 0.5}, {&S::MaxBuyConfirm075Bool, "0.75s", 0.75},
                 {&S::MaxBuyConfirm100Bool, "1s", 1}},
     .Default = 2},
    {.Id = Option::TradeRatio,
     .Members = {{&S::FBRatio1_1Bool, "1:1", 1}, {&S::FBRatio2_1Bool, "2:1", 2}, {&S::FBRatio3_2Bool, "3:2", 1.5},
                 {&S::FBRatio4_3Bool, "4:3", 4 / 3.0}, {&S::FBRatio1_2Bool, "1:2", 0.5},
                 {&S::FBRatio2_3Bool, "2:3", 2 / 3.0}, {&S::FBRatio3_4Bool, "3:4", 0.75}},
     .OwnRepair = KeepLosers},
    {.Id = Option::BeastAmount,
     .Members = {{&S::FBBeast_x1, "25", 25}, {&S::FBBeast_x2, "100", 100}, {&S::FBBeast_x3, "250", 250}},
     .Default = 2, .OwnRepair = RepairBeast},
    {.Id = Option::InfQBMax,
     .Members = {{&S::InfQB_Max_Low, "0.1%", 0.1}, {&S::InfQB_Max_Med, "1%", 1, &S::InfQBPerc01Unlocked},
                 {&S::InfQB_Max_High, "10%", 10, &S::InfQBPerc10Unlocked},
                 {&S::InfQB_Max_Max, "25%", 25, &S::InfQBPerc25Unlocked},
                 {&S::InfQB_Max_SuperMax, "50%", 50, &S::InfQBPerc50Unlocked}},
     .OwnRepair = KeepLosers, .LastCounts = true},
    {.Id = Option::TokenOut,
     .Members = {{&S::TokenOutx01, "x1", 1}, {&S::TokenOutx10, "x10", 10}, {&S::TokenOutx50, "x50", 50}},
     .OwnRepair = NeedsItem<9>},
    {.Id = Option::CrystalOut,
     .Members = {{&S::CrystalOutx01, "x1", 1}, {&S::CrystalOutx10, "x10", 10}, {&S::CrystalOutx50, "x50", 50}},
     .OwnRepair = NeedsItem<18>},
    {.Id = Option::AutoBB,
     .Members = {{&S::AutoBBx001, "x1", 1}, {&S::AutoBBx005, "x5", 5}, {&S::AutoBBx010, "x10", 10},
                 {&S::AutoBBx025, "x25", 25}, {&S::AutoBBx050, "x50", 50}, {&S::AutoBBx100, "x100", 100}},
     .OwnRepair = RepairAutoBB},
};

// A flag that stands in neither list keeps its value. Where a group is to start afresh, its other
// members belong in the second list: InfQB_Max_Low is here and the four larger limits are there,
// so the group starts at 0.1%.
constexpr OptionFlag OnByDefault[] = {
    &S::BB2ndx5, &S::BB3rdx25Bool, &S::GainsPerSec, &S::PQCP1, &S::InfQB_Max_Low, &S::InfQB_Menu_PS,
    &S::FBTradesBool, &S::FBAPBool, &S::FBDCBool,
};

// For a group with a null flag, clearing the others is the choice: with RS_DCpH and RS_DCpD off,
// Data Cubes are shown per minute.
constexpr OptionFlag OffByDefault[] = {
    &S::BB2ndx10, &S::BB2ndx25, &S::BB2ndx50, &S::BB3rdx50Bool, &S::BB3rdx100Bool, &S::BB3rdx250Bool,
    &S::BBCycleReverse,
    &S::GainsPerMin, &S::GainsPerHr, &S::MainScreenGpsBool, &S::LockSellEnergy, &S::MainScreenFPSBool,
    &S::MainScreenAutomations, &S::MainScreenTalents, &S::WarningPanelDisabled,
    &S::CooldownsHidden_Chests, &S::CooldownsHidden_Tasks, &S::CooldownsHidden_SupBB,
    &S::QuickNav_Disabled, &S::PQCPLocked, &S::ParticleRibbon_Disabled, &S::NarrowMenu_Upg_Disabled,
    &S::NarrowMenu_Particle_Disabled,
    &S::InfQB_Max_Med, &S::InfQB_Max_High, &S::InfQB_Max_Max, &S::InfQB_Max_SuperMax, &S::InfQB_Menu_ES,
    &S::InfQB_Menu_US,
    &S::FBArtifactsBool, &S::EM11_DAT, &S::EM11_IBB, &S::EM11_NND,
    &S::RS_DCpH, &S::RS_DCpD, &S::GC_GPpM, &S::GC_GPpH,
    &S::ModulesHideMaxed, &S::LRsHideClaimed, &S::TaskRewardsHideClaimed, &S::PerkTreeIsZoomedOut,
    &S::SSM_Chests_On, &S::SSM_Tasks_On, &S::SSM_SupplyBot_On, &S::SSM_BBBot_On, &S::SSTaskAutoTicket,
    &S::SSTaskHidePanel,
    &S::IAP_AutoClickerHand00, &S::IAP_AutoClickerDisabled, &S::IAP_ACHideMainScreenIcons,
};
// clang-format on

void RepairSwitches(GameState& state) {
    if (!state.PItem[3]) state.PQCPLocked = false;
    // The two exclude each other and nothing tells which one was meant, so both go.
    if (state.SSTaskAutoTicket && state.SSTaskHidePanel) state.SSTaskAutoTicket = state.SSTaskHidePanel = false;

    // Has to run before the locks below. With none set and neither ES nor US unlocked, all three
    // go on here and only PS remains.
    if (!state.InfQB_Menu_PS && !state.InfQB_Menu_ES && !state.InfQB_Menu_US)
        state.InfQB_Menu_PS = state.InfQB_Menu_ES = state.InfQB_Menu_US = true;
    if (!state.InfQBMenuESUnlocked) state.InfQB_Menu_ES = false;
    if (!state.InfQBMenuUSUnlocked) state.InfQB_Menu_US = false;
}

}  // namespace

// The default is passed over in the search, so any other set flag beats it. For Gains, whose
// default is 1, GainsPerSec and GainsPerHr set together give 3. A group with no flag set gives the
// default as well, so the result is always a valid index.
std::size_t OptionGroup::Chosen(const GameState& state) const {
    for (std::size_t step = 0; step < Members.size(); ++step) {
        const std::size_t member = LastCounts ? Members.size() - 1 - step : step;
        // Skipping the default also keeps a null flag from being read, as long as a member without
        // a flag is its group's default.
        if (member != Default && state.*Members[member].Flag) return member;
    }
    return Default;
}

bool OptionGroup::IsOffered(const GameState& state, std::size_t member) const {
    // Needs can only name a flag that must be set. This value depends on one that must be clear,
    // so it is singled out here.
    if (Members[member].Flag == OptionFlag{&S::FBBeast_x3}) return !state.DeviceIsPixel6orMotoG;
    return !Members[member].Needs || state.*Members[member].Needs;
}

// Choosing a member without a flag just clears the rest: "Left" for the bulk-buy button sets
// ParticleBulkBuyButtonRight to false.
void OptionGroup::SetOnly(GameState& state, std::size_t member) const {
    for (const Member& each : Members) {
        if (each.Flag) state.*each.Flag = &each == &Members[member];
    }
}

void OptionGroup::Repair(GameState& state) const {
    if (OwnRepair) return OwnRepair(*this, state);
    if (CountSet(*this, state) != 1) SetOnly(state, Default);
}

// Finds the group by position, so Groups and Option must be changed together. The assert catches a
// wrong order only in builds that keep asserts.
const OptionGroup& GroupOf(Option option) {
    const OptionGroup& group = Groups[static_cast<std::size_t>(option)];
    assert(group.Id == option);
    return group;
}

void RepairOptions(GameState& state) {
    for (const OptionGroup& group : Groups) group.Repair(state);
    RepairSwitches(state);
}

// No flag stands in both lists, so the order of the loops doesn't matter.
void WriteDefaultOptions(GameState& state) {
    for (const OptionFlag flag : OnByDefault) state.*flag = true;
    for (const OptionFlag flag : OffByDefault) state.*flag = false;
}

}  // namespace orvak
