/*
 * Plays the tutorial sequences through the screen and the handler: the first one, which builds up
 * the main screen and holds the game clock, and those that belong to menus. A sequence is due
 * while its flag in MM is false, is started by opening its menu or by Step1, and sets the flag
 * once its last page is turned. Several tests therefore clear a flag first, and many restart the
 * game to see what was saved. Two helpers carry most of the checks: one reads what is left and
 * counts the pages, the other proves that the game is running normally afterwards.
 */
#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include "effects/BatterySettings.h"
#include "effects/VFXManager.h"
#include "harness/TestGame.h"
#include "progression/PlayerManager.h"
#include "records/TutorialHandler.h"
#include "save/SaveSystem.h"
#include "support/BDMatchers.h"
#include "support/Saves.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// Call this only once the first tutorial is over in a new game: the rate it expects is a
// beginner's, and it runs the clock for a second to prove that energy grows again.
void ExpectFreeToPlay(TestGame& game) {
    EXPECT_TRUE(game.mm.hasOpenedTheGame);
    EXPECT_GT(game.mm.GameBeganTimeStamp, 0);
    for (const char* path : {"main/sell", "main/bar/alpha/open", "main/settings"})
        EXPECT_TRUE(game.CanTap(path)) << path;
    for (const char* path : {"main/cash", "main/xp"}) EXPECT_TRUE(game.Shows(path)) << path;
    const BD energy = game.mm.A_Amt();
    game.Run(1s);
    EXPECT_GT(game.mm.A_Amt(), energy);
    EXPECT_EQ(game.Text("main/energy/rate"), "30.00/s");
}

// Counts from the page now open, which is included, and gives 0 when no sequence is showing.
// Sequences that follow on at once are counted too, so an exact total also proves that nothing
// came after.
int ReadToTheEnd(TestGame& game) {
    int pages = 0;
    for (; game.Shows("tutorial"); ++pages) game.TurnTutorialPage();
    return pages;
}

}  // namespace

TEST(Tutorial, TheFirstBuildsUpTheScreenAndEndsWithASale) {
    TestGame game;
    game.PassTitle();
    EXPECT_FALSE(game.Shows("main/sell") || game.Shows("main/cash") || game.Shows("main/bar"));
    EXPECT_FALSE(game.CanTap("tutorial/continue"));
    // These three turns lead to the page that waits for a sale.
    for (int page = 0; page < 3; ++page) game.TurnTutorialPage();

    // Five seconds pass without a change in energy, because the clock is held on this page.
    // Continue stays dead here and the sale itself moves the tutorial on.
    const BD energy = game.mm.A_Amt();
    game.Run(5s);
    EXPECT_EQ(game.mm.A_Amt(), energy);
    EXPECT_EQ(game.Text("main/energy/rate"), "waiting") << "the screen says so while the clock waits";
    EXPECT_FALSE(game.CanTap("tutorial/continue") || game.CanTap("main/sell"));
    game.Tap("tutorial/sell");
    EXPECT_GT(game.mm.Cash_Amt, 0);

    // Three pages turned, one ended by the sale and these five make the nine of the whole
    // sequence.
    EXPECT_EQ(ReadToTheEnd(game), 5);
    EXPECT_FALSE(game.Shows("main/alpha"));
    ExpectFreeToPlay(game);
}

// The reset's two pages ring the gain high up and the Data Cube upgrades low down: the panel stands between them on
// both, so that a second tap on Continue lands where the first did. The first day's follows its pages.
TEST(Tutorial, ContinueStaysPutFromPageToPageOfTheResetsSequence) {
    TestGame game;
    game.StartResetMenuTutorial(Tutorial::ResetSim, 1);
    // The panel holds the row of its buttons.
    const auto placeIn = [](TestGame& shown) {
        return shown.scene.Root().Find("tutorial/continue")->Parent()->Parent()->GetLayout().AlignY;
    };
    // Read afresh at each call, since turning a page may lay the panel out again.
    const auto place = [&] { return placeIn(game); };
    ASSERT_TRUE(game.Shows("tutorial"));
    EXPECT_EQ(place(), Align::Center);
    game.TurnTutorialPage();
    EXPECT_EQ(place(), Align::Center);

    TestGame first;
    first.StartFirstTutorial(7);
    EXPECT_EQ(placeIn(first), Align::Start) << "over the Alpha sheet";
}

TEST(Tutorial, OnlyALongHoldSkipsTheFirst) {
    TestGame game;
    game.PassTitle();
    // One second is too short and must leave the tutorial open; two seconds are enough. The limit
    // lies somewhere between.
    game.Hold("tutorial/shortcut", 1s);
    EXPECT_TRUE(game.Shows("tutorial"));
    game.Hold("tutorial/shortcut", 2s);
    ExpectFreeToPlay(game);
}

TEST(Tutorial, QuittingOnAnyPageOfTheFirstStartsItOver) {
    // The count comes from the table, so added pages are covered without a change here. The loop
    // quits with 0 to pages - 1 pages read, which includes the last page while it is still open.
    const int pages = static_cast<int>(Tutorials()[Tutorial::FirstTime].Pages.size());
    for (int read = 0; read < pages; ++read) {
        TestGame game;
        game.PassTitle();
        for (int page = 0; page < read; ++page) game.TurnTutorialPage();

        TestGame again = game.Restart(1h);
        again.PassTitle();
        // From the fifth page on, the sale had already been made before the quit. Neither its cash
        // nor an hour away may survive, or the tutorial would start over in a game that is already
        // under way.
        EXPECT_EQ(again.mm.Cash_Amt, 0);
        EXPECT_EQ(ReadToTheEnd(again), pages) << read;
        ExpectFreeToPlay(again);
    }
}

TEST(Tutorial, AMenusSequenceShowsUntilItHasBeenReadToTheEnd) {
    TestGame game = TestGame::AtLevel(1);
    game.mm.hasOpenedMarket = false;
    game.Tap("main/bar/market/open");
    game.TurnTutorialPage();
    // Back is refused while the sequence is open, so a player can't leave it half read. One of its
    // two pages has been turned by now.
    EXPECT_FALSE(game.scene.GetInput().Back());

    TestGame again = game.Restart();
    again.PassTitle();
    again.Tap("main/bar/market/open");
    // The quit came after the first page, yet both are read again: progress within a sequence
    // isn't kept, only that it was finished.
    EXPECT_EQ(ReadToTheEnd(again), 2);
    EXPECT_GT(again.mm.MarketOpenedTimeStamp, 0);
    again.Back();
    again.Tap("main/bar/market/open");
    EXPECT_FALSE(again.Shows("tutorial"));
}

TEST(Tutorial, ASequenceWaitsForItsGuardAndForTheOneThatIsOpen) {
    TestGame game = TestGame::AtLevel(36);
    MM& mm = game.mm;
    mm.hasOpenedSimResetMenu = mm.hasOpenedInfExpansionMenu = mm.hasOpenedInfUltimaMenu = false;
    mm.hasOpenedSingularityMenu = mm.hasOpenedPerkTree = mm.hasOpenedTalentMenu = false;
    // All three are due by their flags, so it is their guards that turn them away.
    for (const Tutorial sequence : {Tutorial::Singularity, Tutorial::Perks, Tutorial::Expansion})
        mm.TUT->Step1(sequence);
    EXPECT_FALSE(game.Shows("tutorial"));

    mm.TUT->Step1(Tutorial::ResetSim);
    // Asked for while the reset's sequence is open, this request is dropped, not queued: two pages
    // are read, nothing follows, and its flag stays false so that it can come later.
    mm.TUT->Step1(Tutorial::Talents);
    EXPECT_EQ(ReadToTheEnd(game), 2);
    EXPECT_FALSE(mm.hasOpenedTalentMenu);

    // Refused above, it starts now that the reset's sequence has been read. The flag it sets is
    // hasOpenedInfUltimaMenu, not the one with Expansion in its name.
    mm.TUT->Step1(Tutorial::Expansion);
    EXPECT_EQ(ReadToTheEnd(game), 2);
    EXPECT_TRUE(mm.hasOpenedInfUltimaMenu);
}

// Level 22's continue opens the reset menu and the Singularity's together, and each may have a sequence due.
TEST(Tutorial, TheSingularitysContinueShowsOneSequenceAtATime) {
    TestGame game = TestGame::AtLevel(21);
    MM& mm = game.mm;
    mm.hasOpenedInfExpansionMenu = mm.hasOpenedSingularityMenu = false;
    // The experience is set to exactly what the level needs, so a sale with no energy is enough to
    // reach level 22.
    mm.A_Amt() = 0;
    mm.CurrentXP = mm.PM->XPNeeded();
    game.Tap("main/sell");
    game.Tap("level-up/continue");
    ASSERT_TRUE(mm.MN->IsOpen(Menu::Singularity));
    // The Singularity's menu is open as well, but its sequence neither replaces this single page
    // nor follows it. Its flag stays false, which leaves it due for another opening.
    EXPECT_EQ(ReadToTheEnd(game), 1);
    EXPECT_TRUE(mm.hasOpenedInfExpansionMenu);
    EXPECT_FALSE(mm.hasOpenedSingularityMenu);
}

// By taps at level 22: the reset menu's sequence, then the Singularity's from its link, each once.
TEST(Tutorial, TheSingularitysSequenceStartsWhenItsMenuFirstOpens) {
    TestGame game = TestGame::AtLevel(22);
    MM& mm = game.mm;
    mm.SingularityP = true;
    mm.hasOpenedSimResetMenu = mm.hasOpenedSingularityMenu = false;
    game.Tap("main/bar/reset/open");
    // Two pages and no more: the Singularity's sequence is due too, but its menu hasn't been
    // opened yet.
    EXPECT_EQ(ReadToTheEnd(game), 2);
    EXPECT_FALSE(mm.hasOpenedSingularityMenu);

    game.Tap("reset-simulation/singularity");
    ASSERT_TRUE(mm.MN->IsOpen(Menu::Singularity));
    EXPECT_EQ(ReadToTheEnd(game), 4);
    EXPECT_TRUE(mm.hasOpenedSingularityMenu);
    EXPECT_GT(mm.SingularityOpenedTimeStamp, 0);
    game.Back();
    game.Tap("reset-simulation/singularity");
    EXPECT_FALSE(game.Shows("tutorial"));
}

TEST(Tutorial, AMenusSequenceWaitsForTheMenuToBeBuilt) {
    TestGame game = TestGame::AtLevel(40);
    MM& mm = game.mm;
    mm.TalentsP = true;
    mm.ChargedPrisms = 1;
    // Goes by the table, so a new row with a menu is tested as soon as it is added. Rows without
    // one are skipped because there is nothing to open for them.
    for (const TutorialRow& row : Tutorials()) {
        if (!row.InMenu) continue;
        // Flag is a pointer to a member of MM, so each row clears and checks its own field.
        mm.*row.Flag = false;
        mm.MN->Open(*row.InMenu);
        ASSERT_TRUE(mm.MN->IsOpen(*row.InMenu)) << row.Title;

        // The page that stands in for an unbuilt menu must not use up its sequence.
        const bool built = !game.Shows("not-built");
        EXPECT_EQ(game.Shows("tutorial"), built) << row.Title;
        // Reads nothing when the menu isn't built, so the flag must then still be false.
        ReadToTheEnd(game);
        EXPECT_EQ(mm.*row.Flag, built) << row.Title;
        // The next row has to start with no menu left open from this one.
        mm.MN->CloseAllUpgradesMenus(true, false);
    }
}

TEST(Tutorial, ASequenceGivesBackTheParticlesAndTheFrameRateAsItFoundThem) {
    TestGame game = TestGame::AtLevel(40);
    game.mm.TalentsP = true;
    game.mm.hasOpenedTalentMenu = false;
    // Held by reference, so that each check below sees the effect's present state.
    const Effect& alpha = game.mm.RM->EffectOf(Particle::Alpha);
    game.mm.MN->Open(Menu::Talents);
    EXPECT_EQ(ReadToTheEnd(game), 3);
    // The sequence is over, but the particles were already paused by the menu underneath it.
    // Resuming them here would be wrong; closing the menu does that.
    EXPECT_TRUE(alpha.IsPaused());
    game.mm.MN->Close(Menu::Talents);
    EXPECT_FALSE(alpha.IsPaused());

    game.mm.hasOpenedMarket = false;
    game.mm.FrameRate60 = false;
    game.mm.FrameRate30 = true;
    // Applies the two settings to the platform. Without this the return to 30 further down would
    // have nothing to go back to.
    game.mm.BS->SetFrameRate();
    game.Tap("main/bar/market/open");
    EXPECT_TRUE(alpha.IsPaused());
    EXPECT_EQ(game.platform.FrameRate, 60);
    ReadToTheEnd(game);
    // The market doesn't pause the particles itself, so here they resume with the last page,
    // unlike under the talent menu.
    EXPECT_FALSE(alpha.IsPaused());
    EXPECT_EQ(game.platform.FrameRate, 30);

    // A load closes an open sequence, which is then still to be read.
    game.mm.hasOpenedMarket = false;
    game.mm.TUT->Step1(Tutorial::Market);
    EXPECT_TRUE(alpha.IsPaused());
    game.mm.SS->CheckEverythingOnLoad();
    EXPECT_FALSE(game.Shows("tutorial"));
    EXPECT_FALSE(alpha.IsPaused());
}

// Which side of the box a thing lies on changes with the window: a page that says where something is rings it instead.
TEST(Tutorial, APageThatSaysWhereSomethingLiesRingsIt) {
    for (const TutorialRow& row : Tutorials()) {
        for (const TutorialPage& page : row.Pages) {
            std::string words(page.Text);
            // The parameter is an unsigned char because std::tolower is undefined for negative
            // values, which a plain char may hold for bytes outside ASCII.
            std::ranges::transform(words, words.begin(), [](unsigned char c) { return std::tolower(c); });
            const bool placed = words.find("below") != words.npos || words.find("above") != words.npos;
            // Reads as "if placed, then it rings something"; pages without either word pass.
            EXPECT_TRUE(!placed || !page.PointsAt.empty()) << row.Title << ": " << words;
        }
    }
}

TEST(Tutorial, TheShopsGiftComesOnceAndOnlyToNewcomers) {
    // A player without a hard reset gets 100 crystals, one with a hard reset gets none, and both
    // see the page.
    for (const auto& [hardResets, crystals] : {std::pair{0, 100}, {1, 0}}) {
        TestGame game = TestGame::AtLevel(2, true);
        game.mm.hasOpenedPremiumShop = false;
        game.mm.HardResetsDone = hardResets;
        game.mm.TUT->Step1(Tutorial::Shop);
        game.TurnTutorialPage();

        // The restart shows that the flag and the crystals were saved together: losing the flag
        // alone would pay the gift twice.
        TestGame again = game.Restart();
        again.PassTitle();
        again.mm.TUT->Step1(Tutorial::Shop);
        EXPECT_FALSE(again.Shows("tutorial"));
        EXPECT_EQ(again.mm.Premium, crystals);
        EXPECT_EQ(again.mm.AllTimePremiumGained, crystals) << "the statistics count the gift";
    }
}

// Pasted into the import panel; a game that loads is played from its start-up.
void Import(TestGame& game, std::string_view text) {
    game.Tap("main/settings");
    game.Tap("settings/transfer");
    game.Tap("import-export/import");
    game.Type("paste-save/text", text);
    game.Tap("paste-save/load");
    // Time for the load to finish and the start-up to appear. The news shows only if the text was
    // accepted.
    game.Run(2.6s);
    if (game.Shows("news")) game.PassStartUp();
    // A refused text leaves panels open over the main screen. Three steps back are the most this
    // tries, so a screen that never clears can't loop for ever.
    for (int back = 0; back < 3 && !game.CanTap("main/shop"); ++back) game.Back();
}

// A game whose bots and chests pay nothing, so that only the tutorial could give crystals.
std::string Held(int level) {
    return SaveAtLevel(level, FakePlatform().Clock, true);
}

// A game imported where the shop was never shown shows it at the shop's next opening, though the game imported had
// seen it: once, and with no second gift. An import where it was shown, or a refused one after, leaves it be.
TEST(Tutorial, AGameImportedWhereTheShopWasNeverShownShowsItOnce) {
    // In the last case the first import already sets the flag, so the second must not take that
    // for the shop having been shown here.
    const struct {
        bool ShownHere;
        std::vector<std::string> Imports;
        bool Shown;
    } cases[] = {{false, {Held(21)}, true},
                 {true, {Held(21)}, false},
                 {false, {Held(21), "not a save"}, false},
                 {false, {Held(21), Held(22)}, true}};
    for (const auto& [shownHere, imports, shown] : cases) {
        TestGame game = TestGame::AtLevel(7, true);
        game.mm.hasOpenedPremiumShop = shownHere;
        for (const std::string& text : imports) Import(game, text);
        // The flag is true in all four cases, so it can't be what decides whether the sequence
        // shows.
        ASSERT_TRUE(game.mm.hasOpenedPremiumShop) << "as the game imported has it";
        const int crystals = game.mm.Premium;
        game.Tap("main/shop");
        EXPECT_EQ(game.Shows("tutorial"), shown) << shownHere << " " << imports.size();
        if (!shown) continue;
        game.TurnTutorialPage();
        EXPECT_FALSE(game.Shows("tutorial")) << "the gift's page is for newcomers";
        EXPECT_EQ(game.mm.Premium, crystals);
        game.Back();
        game.Tap("main/shop");
        EXPECT_FALSE(game.Shows("tutorial")) << "once";
    }
}

TEST(Tutorial, OnASlowDeviceEveryPanelCanBeShownWhole) {
    // The stop button is expected at 20 and 27 frames a second but not at 40.
    for (const auto& [framesPerSecond, stop] : {std::pair{20, true}, {27, true}, {40, false}}) {
        TestGame game;
        // Frames of 50, 37 and 25 ms are used from the start-up on, so the rate is known to be
        // slow before the tutorial opens.
        const Seconds frame = 1s / static_cast<double>(framesPerSecond);
        while (!game.CanTap("news/continue")) game.Frame(frame);
        game.Tap("news/continue");
        if (game.Shows("warning")) game.Tap("warning/continue");
        EXPECT_EQ(game.Shows("tutorial/stop"), stop) << framesPerSecond;
    }
}

TEST(Tutorial, ANewGameTeachesTheOldHandAgainInAHurry) {
    TestGame game = TestGame::AtLevel(10);
    game.Tap("main/settings");
    game.Tap("settings/new-game");
    game.Tap("hard-reset/wipe");

    TestGame again = game.Restart();
    again.PassTitle();
    // The hard reset marks the player as an old hand, who gets the stop button at a normal frame
    // rate too, but still has all nine pages to read.
    EXPECT_TRUE(again.Shows("tutorial/stop"));
    EXPECT_EQ(ReadToTheEnd(again), 9);
    ExpectFreeToPlay(again);
}

TEST(Tutorial, AnOldHandCanShowATextWhole) {
    TestGame game;
    game.mm.HardResetsDone = 1;
    // Run after the count is changed and before the title is passed, so that the handler takes the
    // hard reset into account when the tutorial opens.
    game.mm.TUT->CheckEverything();
    game.PassTitle();
    game.Tap("tutorial/stop");
    // One frame is enough to show the whole text and free Continue, which is dead when a page has
    // just opened.
    game.Frame();
    EXPECT_EQ(game.Text("tutorial/text"), Tutorials()[Tutorial::FirstTime].Pages[0].Text);
    EXPECT_TRUE(game.CanTap("tutorial/continue"));
}

}  // namespace orvak
