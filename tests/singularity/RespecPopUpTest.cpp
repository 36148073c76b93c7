/*
 * Opens the pop-up that stands before a singularity event, a perk respec or a simulation reset,
 * and checks its texts, rows and toggles. Each test first sets the progress flags and loadouts on
 * the shared state, then opens the panel in one mode, since the mode and that state together
 * decide what is shown or locked. The toggles write the player's choice back to the same state,
 * where it outlives the panel.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "singularity/RespecPopUpPanel.h"

namespace orvak {
namespace {

struct RespecPopUp : testing::Test {
    // Runs after the members below are initialised, so mm is already bound. Without TalentsP a
    // simulation reset would skip the pop-up, as the last test shows.
    RespecPopUp() { mm.SingularityP = mm.TalentsP = true; }

    // Reads the toggle as drawn, which can differ from mm.respecPerks: a perk respec shows it on
    // while the stored choice is off.
    bool PerksToggleOn() const { return game.Find<Toggle>("respec-popup/perks").IsOn(); }

    TestGame game = TestGame::AtLevel(22, true);
    MM& mm = game.mm;
};

// One pop-up, three modes: each its words, its one confirm, and the perk and Zagreus rows but for a reset.
TEST_F(RespecPopUp, EachModeHasItsTitleItsConfirmAndItsRows) {
    mm.SENumber = 1;
    const struct {
        RespecMode Mode;
        std::string_view Title, Confirm;
        bool PerkRows;
    } modes[] = {{RespecMode::SingularityEvent, "SINGULARITY EVENT INCOMING!", "singularity", true},
                 {RespecMode::PerkRespec, "YOU ARE ABOUT TO RESPEC!", "respec", true},
                 {RespecMode::SimulationReset, "SIMULATION RESET INCOMING!", "reset", false}};
    for (const auto& [mode, title, confirm, perkRows] : modes) {
        mm.RPP->OpenSEPopUpPanel(mode);
        EXPECT_EQ(game.Text("respec-popup/title"), title);
        // All three buttons are checked in each mode, so a confirm left over from the mode before
        // would fail.
        for (const std::string_view each : {"singularity", "respec", "reset"}) {
            EXPECT_EQ(game.Shows(fmt::format("respec-popup/{}", each)), each == confirm) << title << each;
        }
        EXPECT_EQ(game.Shows("respec-popup/perks"), perkRows) << title;
        EXPECT_EQ(game.Shows("respec-popup/perk-loadout"), perkRows) << title;
        EXPECT_TRUE(game.Shows("respec-popup/talents"));
        game.Tap("respec-popup/cancel");
    }
}

// Showing writes nothing: a perk respec shows its toggle on and locked, and the standing choice stays as it was.
TEST_F(RespecPopUp, TheTogglesShowTheChoiceAndAPressCountsAtOnce) {
    mm.SENumber = 1;
    mm.RPP->OpenSEPopUpPanel(RespecMode::PerkRespec);
    EXPECT_TRUE(PerksToggleOn());
    EXPECT_FALSE(game.CanTap("respec-popup/perks"));
    EXPECT_FALSE(mm.respecPerks);
    game.Tap("respec-popup/cancel");

    // The same panel again after a perk respec: its toggle has to go back to the stored choice,
    // which is still off.
    mm.RPP->OpenSEPopUpPanel(RespecMode::SingularityEvent);
    EXPECT_FALSE(PerksToggleOn());
    game.Tap("respec-popup/perks");
    EXPECT_TRUE(mm.respecPerks);
    game.Tap("respec-popup/talents");
    EXPECT_TRUE(mm.RespecTalents);
    EXPECT_FALSE(game.CanTap("respec-popup/zat"));  // the Zagreus tree isn't open
    // Cancel drops the event but not the choice, so the next opening shows the toggle on.
    game.Tap("respec-popup/cancel");
    mm.RPP->OpenSEPopUpPanel(RespecMode::SingularityEvent);
    EXPECT_TRUE(PerksToggleOn());
}

TEST_F(RespecPopUp, BeforeTheFirstEventThePerksAndLoadoutsAreLocked) {
    mm.RPP->OpenSEPopUpPanel(RespecMode::SingularityEvent);
    EXPECT_FALSE(game.CanTap("respec-popup/perks"));
    EXPECT_TRUE(game.CanTap("respec-popup/talents"));
    EXPECT_EQ(game.Text("respec-popup/perk-loadout"), "PERKS: INACTIVE");
}

TEST_F(RespecPopUp, TheLoadoutTextsSayWhatARespecWillDo) {
    mm.SENumber = 1;
    // Loadout 0 is a real one and reads as active; only NoLoadout means that none is set.
    mm.currentPerkLoadout = 0;
    mm.currentTalentLoadout = NoLoadout;
    mm.RPP->OpenSEPopUpPanel(RespecMode::SingularityEvent);
    EXPECT_EQ(game.Text("respec-popup/perk-loadout"), "PERKS: ACTIVE");
    EXPECT_EQ(game.Text("respec-popup/talent-loadout"), "TALENTS: INACTIVE");
    EXPECT_EQ(game.Text("respec-popup/perks/title"), "SET LOADOUT FOR PERKS");
    EXPECT_EQ(game.Text("respec-popup/talents/title"), "RESPEC TALENTS");
}

TEST_F(RespecPopUp, BeforeTalentsASimulationResetAsksNothing) {
    mm.TalentsP = false;
    mm.RPP->OpenSEPopUpPanel(RespecMode::SimulationReset);
    EXPECT_FALSE(game.Shows("respec-popup"));
    // With nothing to ask, opening the panel has already started the reset.
    EXPECT_TRUE(mm.SR_inProgress);
}

}  // namespace
}  // namespace orvak
