/*
 * Puts saved perk and talent loadouts to use and checks what they buy, what they leave unspent and
 * how a slot is saved, chosen and named. The first tests write a loadout straight into the game
 * state, make it the current one, set the currency at hand and ask the handler to apply it. The
 * last two reach the loadouts page through other menus by taps. Slots count from 0 in the state
 * but from 1 in the widget paths, so "slot-2" is index 1.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "progression/LoadoutsHandler.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTable.h"
#include "singularity/PerksSingularity.h"
#include "ui/Menu.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Perk;

struct Loadouts : testing::Test {
    // Declared before mm, which refers into it: members are initialised in the order they are
    // declared.
    TestGame game = TestGame::AtLevel(30);
    MM& mm = game.mm;
};

// Marks the result as set, because a loadout that isn't is passed over when applied. An empty list
// gives a set loadout without green perks.
PerkLoadout PerkSet(std::initializer_list<int> green) {
    PerkLoadout loadout;
    loadout.loadoutName = "Gamma";
    loadout.loadoutIsSet = true;
    for (const int perk : green) loadout.greenPerks[perk] = true;
    return loadout;
}

TEST_F(Loadouts, APerkLoadoutBuysAPerkAgainOnceItsOtherWayInIsOwned) {
    mm.perkLoadouts[1] = PerkSet({1, 2, 3, 5, 6, 7});
    mm.currentPerkLoadout = 1;
    // Just enough for the six perks wanted: owning them all with 0 left shows that the refused try
    // for G6 cost nothing.
    mm.ChargedPrisms = 6;
    mm.Loadouts->ApplyPerkLoadout();
    // G6 needs G4 or G7: refused at its first call, bought at its second, after G7.
    for (const int perk : {1, 2, 3, 5, 6, 7}) EXPECT_TRUE(mm.Perk_G[perk]) << perk;
    EXPECT_FALSE(mm.Perk_G[4]);
    EXPECT_EQ(mm.ChargedPrisms, 0);
    EXPECT_EQ(mm.currentPerkLoadout, NoLoadout);
}

TEST_F(Loadouts, ADamagedCountOfInfinityLevelsStopsAtTheFirstRefusal) {
    PerkLoadout loadout = PerkSet({});
    // Three prisms buy three levels. If the refusal of the fourth didn't end the loop, about two
    // billion more tries would follow and the test would seem to hang.
    loadout.redInfLevel = 2'000'000'000;
    mm.perkLoadouts[0] = loadout;
    mm.currentPerkLoadout = 0;
    mm.ChargedPrisms = 3;
    mm.Loadouts->ApplyPerkLoadout();
    EXPECT_EQ(mm.InfPLvl[2], 3);
    EXPECT_EQ(mm.ChargedPrisms, 0);
}

TEST_F(Loadouts, ALoadoutThatIsntSetIsNotAppliedAndStaysChosen) {
    mm.Loadouts->Initialize();
    mm.currentPerkLoadout = 2;
    // With a prism at hand, buying nothing is due to the unset slot and not to a lack of prisms.
    mm.ChargedPrisms = 1;
    mm.Loadouts->ApplyPerkLoadout();
    EXPECT_EQ(mm.currentPerkLoadout, 2);
    EXPECT_EQ(mm.ChargedPrisms, 1);
}

TEST_F(Loadouts, ATalentLoadoutBeyondThePointsBuysInOrderUntilTheyRunOut) {
    TalentLoadout loadout{.loadoutName = "All", .loadoutIsSet = true};
    for (const Talent& talent : TalentTable[Tree::PP]) loadout.PPLevels[talent.Number] = talent.MaxLevel;
    for (const Talent& talent : TalentTable[Tree::IC]) loadout.ICLevels[talent.Number] = talent.MaxLevel;
    mm.talentsLoadouts[0] = loadout;
    mm.currentTalentLoadout = 0;
    // Read before the loadout is applied, since applying it spends these points.
    const int points = mm.PM->LevelPointsUnspent();
    const Talent& first = TalentTable[Tree::PP][1];
    ASSERT_LT(points, first.MaxLevel * 3) << "the points must run out early";
    mm.Loadouts->ApplyTalentLoadout();
    EXPECT_EQ(mm.PPLVL[1], std::min(first.MaxLevel, points));
    EXPECT_EQ(mm.PM->LevelPointsUnspent(), 0) << "every point spent, a level at a time";
    EXPECT_EQ(mm.ICLVL[15], 0);
    EXPECT_EQ(mm.currentTalentLoadout, NoLoadout);
}

// By taps: a slot is saved under a name and chosen; a placeholder can't be chosen.
TEST_F(Loadouts, ASlotIsSavedUnderItsNameFromThePerkTreeAndChosen) {
    mm.Perk_R[1] = true;
    mm.MN->Open(Menu::PerkTree);
    game.Tap("perks/extras/loadouts");
    EXPECT_EQ(game.Text("loadouts/perks/slot-2/2/name"), "UNUSED");
    game.Tap("loadouts/perks/slot-2/2");
    EXPECT_EQ(mm.currentPerkLoadout, NoLoadout) << "a placeholder can't be chosen";

    game.Tap("loadouts/perks/slot-2/save");
    EXPECT_EQ(game.Text("loadout-name/question"),
              "ARE YOU SURE YOU WANT TO OVERWRITE YOUR LOADOUT WITH YOUR CURRENT SELECTED Perks?");
    EXPECT_FALSE(game.CanTap("loadout-name/apply")) << "not without a name";
    game.Type("loadout-name/name", "Reds <b>");
    game.Tap("loadout-name/apply");
    EXPECT_FALSE(game.Shows("loadout-name"));
    EXPECT_EQ(game.Text("loadouts/perks/slot-2/2/name"), "Reds <b>") << "plain, as typed";
    ASSERT_TRUE(mm.perkLoadouts[1]);
    EXPECT_TRUE(mm.perkLoadouts[1]->redPerks[1]);

    game.Tap("loadouts/perks/slot-2/2");
    EXPECT_EQ(mm.currentPerkLoadout, 1);
    game.Tap("loadouts/perks/slot-2/2");
    EXPECT_EQ(mm.currentPerkLoadout, NoLoadout) << "a second tap takes the choice back";
}

TEST_F(Loadouts, TheTalentsMenuLeadsThereAndTheZagreusQuestionNamesItsTree) {
    // Level 30 is short of the 50 that opens the talents, so their flag is set by hand and the
    // widgets are refreshed to follow it.
    mm.TalentsP = true;
    game.Refresh();
    mm.MN->Open(Menu::Talents);
    game.Tap("talents/loadouts");
    EXPECT_TRUE(game.Shows("loadouts"));
    EXPECT_TRUE(game.Shows("loadouts/zagreus/lock")) << "while Zagreus is locked";
    // Asked of the handler directly, as the Zagreus part is still locked here.
    mm.Loadouts->SetLoadoutToCurrentPanel(LoadoutType::zatTree, 0);
    EXPECT_TRUE(game.Text("loadout-name/question").ends_with("Zat Tree?"));
}

}  // namespace
}  // namespace orvak
