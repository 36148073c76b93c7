/*
 * Checks how RepairOptions turns the booleans stored in a GameState into a usable set of options.
 * An option group is several bool members of which one is meant to be chosen, and the tests name
 * those members by pointer. They fill a state with missing or conflicting flags, repair it, then
 * check the flags and the value that the group's ChosenMember reports. The last test puts
 * WriteDefaultOptions in front of the repair.
 */
#include <gtest/gtest.h>

#include "ui/options/OptionTable.h"

namespace orvak {
namespace {

using S = GameState;
using Flags = std::vector<OptionFlag>;

TEST(OptionTable, AnEmptyFileGetsEveryDefault) {
    GameState state;
    RepairOptions(state);

    // The expected state starts from a fresh GameState and gets just the default flags, so
    // comparing whole states also catches a repair that touches anything else.
    GameState expected;
    for (const OptionFlag flag : Flags{&S::GainsPerSec,
                                       &S::ResourceListNormal,
                                       &S::UpgradeMenuNormalBool,
                                       &S::ParticlePanelNormal,
                                       &S::PQCP1,
                                       &S::LUBp_Scrolling,
                                       &S::LUBm_Scrolling,
                                       &S::LUB_AnchorAuto,
                                       &S::Landscape_Menu_Normal,
                                       &S::NumbersSta,
                                       &S::SciTHe5,
                                       &S::MaxBuyDelay050Bool,
                                       &S::MaxBuyConfirm050Bool,
                                       &S::FBRatio1_1Bool,
                                       &S::FBBeast_x3,
                                       &S::InfQB_Max_Low,
                                       &S::InfQB_Menu_PS,
                                       &S::TokenOutx01,
                                       &S::CrystalOutx01,
                                       &S::AutoBBx001}) {
        expected.*flag = true;
    }
    EXPECT_TRUE(state == expected);
}

TEST(OptionTable, EachGroupIsRepairedInItsOwnWay) {
    // Item is the one entry of PItem that is owned, Stored the flags found in the file, Value what
    // the group's choice must be worth after the repair, and On and Off the flags to check then.
    // In the first case SciTHe3 and SciTHe6 are both stored; neither wins, both are cleared, and
    // SciTHe5 comes back with 99999.995. Groups differ here: with several trade ratios stored, 3:2
    // counts as 1.5 while the other flags stay set.
    const struct {
        const char* Why;
        Option Group;
        int Item;
        Flags Stored;
        double Value;
        Flags On, Off;
    } cases[] = {
        // clang-format off
        {"several fall back", Option::SciThreshold, 1, {&S::SciTHe3, &S::SciTHe6}, 99999.995,
         {&S::SciTHe5}, {&S::SciTHe3, &S::SciTHe6}},
        {"one is kept", Option::MaxBuyDelay, 1, {&S::MaxBuyDelay020Bool}, 0.2, {}, {&S::MaxBuyDelay050Bool}},
        {"scientific wins", Option::Notation, 1, {&S::NumbersSta, &S::NumbersSci}, 0, {&S::NumbersSci}, {&S::NumbersSta}},
        {"the first ratio counts, and none is cleared", Option::TradeRatio, 1,
         {&S::FBRatio1_1Bool, &S::FBRatio3_2Bool, &S::FBRatio1_2Bool}, 1.5, {&S::FBRatio1_1Bool, &S::FBRatio1_2Bool}, {}},
        {"the highest unlocked share counts", Option::InfQBMax, 1,
         {&S::InfQB_Max_Med, &S::InfQB_Max_High, &S::InfQB_Max_SuperMax, &S::InfQBPerc01Unlocked,
          &S::InfQBPerc10Unlocked}, 10, {&S::InfQB_Max_Med}, {&S::InfQB_Max_SuperMax}},
        {"several beasts give 25", Option::BeastAmount, 1, {&S::FBBeast_x2, &S::FBBeast_x3}, 25, {}, {&S::FBBeast_x3}},
        {"a weak device starts at 100", Option::BeastAmount, 1, {&S::DeviceIsPixel6orMotoG}, 100, {}, {&S::FBBeast_x3}},
        {"and is lowered to it", Option::BeastAmount, 1, {&S::DeviceIsPixel6orMotoG, &S::FBBeast_x2, &S::FBBeast_x3},
         100, {}, {&S::FBBeast_x3}},
        {"tokens need item 9", Option::TokenOut, 18, {&S::TokenOutx50}, 1, {}, {&S::TokenOutx50}},
        {"tokens with it", Option::TokenOut, 9, {&S::TokenOutx50}, 50, {}, {}},
        {"crystals with item 18", Option::CrystalOut, 18, {&S::CrystalOutx10}, 10, {}, {}},
        {"automations need item 5", Option::AutoBB, 1, {&S::AutoBBx025, &S::AutoCustomBB_Enabled}, 1,
         {}, {&S::AutoCustomBB_Enabled}},
        {"several amounts switch it off", Option::AutoBB, 5, {&S::AutoBBx001, &S::AutoBBx025, &S::AutoCustomBB_Enabled},
         1, {}, {&S::AutoCustomBB_Enabled}},
        {"no amount doesn't", Option::AutoBB, 5, {&S::AutoCustomBB_Enabled}, 1, {&S::AutoCustomBB_Enabled}, {}},
        {"days win", Option::DCPer, 1, {&S::RS_DCpH, &S::RS_DCpD}, 86400, {}, {&S::RS_DCpH}},
        {"minutes win", Option::GPPer, 1, {&S::GC_GPpM, &S::GC_GPpH}, 60, {}, {&S::GC_GPpH}},
        {"the switches", Option::QuickChangePosition, 1,
         {&S::PQCP1, &S::PQCP2, &S::PQCPLocked, &S::SSTaskAutoTicket, &S::SSTaskHidePanel, &S::InfQBMenuUSUnlocked}, 0,
         {&S::PQCP1, &S::InfQB_Menu_PS, &S::InfQB_Menu_US},
         {&S::PQCP2, &S::PQCPLocked, &S::SSTaskAutoTicket, &S::SSTaskHidePanel, &S::InfQB_Menu_ES}},
        // clang-format on
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Why);
        GameState state;
        // Some groups depend on an owned item. With TokenOutx50 stored, item 18 gives 1 and clears
        // the flag, while item 9 lets the 50 stand. Cases that don't need a particular item mostly
        // use item 1.
        state.PItem[each.Item] = true;
        for (const OptionFlag flag : each.Stored) state.*flag = true;
        RepairOptions(state);
        // The value is read after the repair, so it shows which flag wins when several remain. For
        // InfQBMax the unlocked shares matter as well: with the 01 and 10 unlocks, SuperMax is
        // cleared and the choice is worth 10 although Med stays set.
        EXPECT_EQ(GroupOf(each.Group).ChosenMember(state).Value, each.Value);
        for (const OptionFlag flag : each.On) EXPECT_TRUE(state.*flag);
        // The value alone wouldn't show a loser left set beside the winner. With RS_DCpH and
        // RS_DCpD both stored, the days win with 86400 and the hours must be cleared; for GPPer it
        // is the shorter unit, minutes at 60, that wins over the hours.
        for (const OptionFlag flag : each.Off) EXPECT_FALSE(state.*flag);
    }
}

TEST(OptionTable, TheResetToDefaultsKeepsSomeChoices) {
    GameState state;
    // Two kinds of choices are mixed: GainsPerHr and LockSellEnergy must be undone by the reset,
    // while the list style, the notation and the landscape switch must come through it.
    state.GainsPerHr = state.LockSellEnergy = state.ResourceListMini = state.NumbersSci = state.Landscape_On = true;
    WriteDefaultOptions(state);
    // Repairing after the reset checks that the kept choices hold: a kept ResourceListMini or
    // NumbersSci must not be pushed out by its group's default.
    RepairOptions(state);
    // FBTradesBool isn't among the flags that the repair of an empty state is expected to turn on;
    // here it must be on after the reset.
    EXPECT_TRUE(state.GainsPerSec && state.FBTradesBool && !state.GainsPerHr && !state.LockSellEnergy);
    EXPECT_TRUE(state.ResourceListMini && state.NumbersSci && state.Landscape_On);
}

}  // namespace
}  // namespace orvak
