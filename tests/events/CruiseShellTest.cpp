/*
 * Plays the shell around the cruise in a whole game. Most tests prepare the state in game.mm, such
 * as finished tutorials and the ship's level, then board, tap by path and read back what shows,
 * what can be tapped and what it says. The locks follow that state when the cruise is boarded;
 * after a change made aboard by hand, CheckMenuUnlocks or a hook such as StarsChanged has to be
 * called before the screen is read. A few parts, such as the unlock handler and the welcome panel,
 * are also called directly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CruiseAboard.h"
#include "events/summer/Navigation_SummerEvent.h"
#include "events/summer/OfflinePanel_SummerEvent.h"
#include "events/summer/RewardLane_SummerEvent.h"
#include "events/summer/SummerEventManager.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "save/SaveFiles.h"

// The cruise's shell, by taps: its menus and their locks, its clock, the welcome back and the fresh start.

namespace orvak {
namespace {

using enum TutorialName_SummerEvent;

// Walks one path through the menus, each step starting from what the one before left open. The
// three tutorials finished are those that open the sun, the shop and the lane.
TEST(CruiseMenus, EachOpensInTheDecksPlaceAndClosesBackToTheDeck) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(game.mm, {particleTutorial, upgradesTutorial, reviewsTutorial});
    Board(game);
    EXPECT_TRUE(game.Shows("deck"));
    EXPECT_TRUE(game.Shows("bG"));

    game.Tap("bar/sun/open");
    EXPECT_TRUE(game.Shows("sun-menu"));
    EXPECT_TRUE(game.Shows("sun-effect")) << "the sun shows with its menu";
    EXPECT_FALSE(game.Shows("bG")) << "in the sea's place";
    EXPECT_FALSE(game.Shows("deck"));

    game.Tap("bar/shop/open");
    EXPECT_TRUE(game.Shows("shop-menu"));
    EXPECT_FALSE(game.Shows("sun-menu")) << "the sun's menu doesn't stay open under the shop";
    EXPECT_FALSE(game.Shows("sun-effect"));
    EXPECT_TRUE(game.Shows("bG"));

    game.Tap("bar/lane/open");
    EXPECT_TRUE(game.Shows("lane-menu")) << "over the shop, which the lane's table leaves open";
    // The lane was opened over the shop, yet its close leads to the deck and not back to the shop.
    game.Tap("lane-menu/close");
    EXPECT_FALSE(game.Shows("lane-menu"));
    EXPECT_TRUE(game.Shows("deck"));

    game.Tap("stats");
    EXPECT_TRUE(game.Shows("statistics"));
    EXPECT_FALSE(game.CanTap("bar/sun/open")) << "the statistics cover the bar";
    game.Tap("statistics/close");
    EXPECT_FALSE(game.Shows("statistics"));
    EXPECT_TRUE(game.CanTap("bar/sun/open"));
}

// Each case is a game of its own, boarded with just the listed tutorials done, and tries all five
// tabs. It keeps apart whether a menu opens and whether its lock shows, as the two differ for the
// missions.
TEST(CruiseMenus, LocksCoverWhatTheTutorialHasntOpened) {
    const struct {
        std::initializer_list<TutorialName_SummerEvent> done;
        bool sun, shop, lane, reviews, missions;  // whether each menu opens by its button
    } cases[] = {
        {{}, false, false, false, false, false},
        {{particleTutorial}, true, false, false, false, false},
        {{upgradesTutorial, reviewsTutorial}, false, true, true, false, false},
        // The replies take the missions' lock away, yet the missions wait for every step before them.
        {{replyTutorial}, false, false, false, true, false},
        {{introTutorial, guestsTutorial, reviewsTutorial, particleTutorial, replyTutorial},
         true,
         false,
         true,
         true,
         true},
    };
    for (const auto& step : cases) {
        TestGame game = TestGame::AtLevel(1, true);
        FinishTutorials(game.mm, step.done);
        Board(game);
        // Tries a tab as a player would: taps it only if it can be tapped, and reports whether its
        // menu came up. An opened menu is closed again, so that the next tab is tried from the
        // deck.
        const auto opens = [&game](std::string_view tab, std::string_view menu) {
            const std::string path = "bar/" + std::string(tab);
            if (game.CanTap(path + "/open")) game.Tap(path + "/open");
            const bool shown = game.Shows(menu);
            if (shown) game.Tap(std::string(menu) + "/close");
            return shown;
        };
        // The case's index, from its address in the array; the loop must take step by reference
        // for that to hold.
        const auto at = "case " + std::to_string(&step - cases);
        EXPECT_EQ(opens("sun", "sun-menu"), step.sun) << at;
        EXPECT_EQ(game.Shows("bar/sun/lock"), !step.sun) << at;
        EXPECT_EQ(opens("shop", "shop-menu"), step.shop) << at;
        EXPECT_EQ(opens("lane", "lane-menu"), step.lane) << at;
        EXPECT_EQ(opens("reviews", "reviews-menu"), step.reviews) << at;
        EXPECT_EQ(opens("missions", "missions-menu"), step.missions) << at;
        // With the replies alone the missions' lock is gone while the menu still doesn't open, so
        // the lock is checked against this one tutorial and not against step.missions.
        const bool repliesDone = std::ranges::find(step.done, replyTutorial) != step.done.end();
        EXPECT_EQ(game.Shows("bar/missions/lock"), !repliesDone) << at;
    }
}

// A locked tab keeps its name and says what opens it: the ship's tenth and twentieth levels bring the sun's and the
// shop's tutorials, the first review the lane's, six reviews the replies. The missions, whose lock the replies take
// away, still look locked while they wait for the sun's tutorial, and say so.
TEST(CruiseMenus, ALockedTabSaysItsNameAndWhatOpensIt) {
    TestGame game = TestGame::AtLevel(1, true);
    // Below both the tenth and the twentieth level, so the sun's and the shop's locks each name
    // the level they wait for.
    game.mm.mainUpgradeLevel_SummerEvent = 4;
    Board(game);
    const struct {
        const char* Tab;
        const char* Reads;
    } cases[] = {
        {"sun", "Sun | Level 10"},
        {"shop", "Shop | Level 20"},
        {"reviews", "Reviews | 6 reviews"},
        {"lane", "Lane | 1st review"},
        {"missions", "Missions | Level 10\n6 reviews"},
    };
    for (const auto& [tab, reads] : cases) {
        const std::string lock = std::string("bar/") + tab + "/lock";
        EXPECT_TRUE(game.Shows(lock)) << tab;
        EXPECT_EQ(game.Text(lock), reads);
    }

    Cruise& cruise = *CruiseOf(game.mm.EventSwitch->Aboard());
    FinishTutorials(game.mm, {reviewsTutorial, replyTutorial});
    // The tutorials were finished behind the cruise's back, after boarding, so the locks have to
    // be worked out again before they are read.
    cruise.Unlocks->CheckMenuUnlocks();
    EXPECT_FALSE(game.Shows("bar/missions/lock"));
    EXPECT_TRUE(game.Shows("bar/missions/waiting")) << "the missions do nothing yet";
    EXPECT_EQ(game.Text("bar/missions/waiting"), "Missions | Level 10");
    EXPECT_FALSE(game.CanTap("bar/missions/open"));
    // At 12 the tenth level is already behind, so "Level 10" would tell the player nothing; the
    // lock says "Next level" instead. The shop's twentieth is still ahead and keeps its number.
    game.mm.mainUpgradeLevel_SummerEvent = 12;  // past the sun's level, with its tutorial left unread
    cruise.Unlocks->CheckMenuUnlocks();
    EXPECT_EQ(game.Text("bar/missions/waiting"), "Missions | Next level");
    EXPECT_EQ(game.Text("bar/sun/lock"), "Sun | Next level") << "its tutorial comes at the next purchase";
    EXPECT_EQ(game.Text("bar/shop/lock"), "Shop | Level 20");

    FinishTutorials(game.mm, {particleTutorial});
    cruise.Unlocks->CheckMenuUnlocks();
    EXPECT_FALSE(game.Shows("bar/missions/waiting"));
    game.Tap("bar/missions/open");
    EXPECT_TRUE(game.Shows("missions-menu"));
}

// The missions open with the sun's tutorial and the replies both done, so their lock names whichever of the two is
// still to come, and both while both are: a player who does what it says finds the tab open, whichever comes first.
TEST(CruiseMenus, TheMissionsLockNamesAllThatStillKeepsThemShut) {
    // The cases go through the two conditions with the level as a third factor: both to come,
    // before and after level 10; only the replies to come; only the sun's tutorial to come; and
    // neither. A null lock means that neither of the two nodes may show.
    const struct {
        int shipLevel;
        std::initializer_list<TutorialName_SummerEvent> done;
        const char* lock;  // the one of the missions' two locks that shows
        const char* reads;
    } cases[] = {
        {4, {}, "lock", "Missions | Level 10\n6 reviews"},
        {12, {}, "lock", "Missions | Next level\n6 reviews"},  // past the sun's level, with its tutorial left unread
        {12, {particleTutorial}, "lock", "Missions | 6 reviews"},
        {4, {reviewsTutorial, replyTutorial}, "waiting", "Missions | Level 10"},
        {12, {reviewsTutorial, particleTutorial, replyTutorial}, nullptr, ""},
    };
    for (const auto& step : cases) {
        const auto at = "case " + std::to_string(&step - cases);
        TestGame game = TestGame::AtLevel(1, true);
        game.mm.mainUpgradeLevel_SummerEvent = step.shipLevel;
        FinishTutorials(game.mm, step.done);
        Board(game);
        for (const char* lock : {"lock", "waiting"}) {
            const std::string path = std::string("bar/missions/") + lock;
            // The null check has to come first, as a string_view can't be made from a null
            // pointer.
            const bool shows = step.lock && std::string_view(step.lock) == lock;
            EXPECT_EQ(game.Shows(path), shows) << at << ": " << lock;
            if (shows) {
                EXPECT_EQ(game.Text(path), step.reads) << at;
            }
        }
        // The tab must answer exactly when neither lock shows, so a player never meets an
        // open-looking tab that does nothing.
        EXPECT_EQ(game.CanTap("bar/missions/open"), !step.lock) << at;
        if (!step.lock) {
            game.Tap("bar/missions/open");
            EXPECT_TRUE(game.Shows("missions-menu")) << at;
        }
    }
}

// One tab is lit, the one of the menu on top, which is the one seen: the reviews over the deck, the lane over the
// shop.
TEST(CruiseMenus, OneTabIsLitTheOneOfTheMenuOnTop) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(
        game.mm, {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial, upgradesTutorial, replyTutorial});
    Board(game);
    // A tab is lit when its close button shows. All lit tabs are listed, split by spaces, so two
    // lit at once would read "shop lane" and fail, and none would read as an empty string.
    const auto lit = [&game] {
        std::string tabs;
        for (const char* tab : {"deck", "sun", "shop", "reviews", "lane", "missions"})
            if (game.Shows(std::string("bar/") + tab + "/close")) tabs += std::string(tabs.empty() ? "" : " ") + tab;
        return tabs;
    };
    EXPECT_EQ(lit(), "deck");
    game.Tap("bar/reviews/open");
    EXPECT_TRUE(game.Shows("reviews-menu"));
    EXPECT_EQ(lit(), "reviews");
    game.Tap("bar/shop/open");
    EXPECT_EQ(lit(), "shop");
    // The shop is still open underneath here, but only the lane on top counts as lit.
    game.Tap("bar/lane/open");
    EXPECT_TRUE(game.Shows("lane-menu"));
    EXPECT_EQ(lit(), "lane");
    game.Tap("bar/missions/open");
    EXPECT_EQ(lit(), "missions");
    // The lit tab closes its own menu, and with nothing else open the deck is lit again.
    game.Tap("bar/missions/close");
    EXPECT_EQ(lit(), "deck");
}

// Every tab tapped brings its own menu up where the player works it, whatever was open before, however often the
// player goes back and forth: the menu's close answers, and its tab is the one lit.
TEST(CruiseMenus, EveryTabTappedBringsItsMenuToTheTop) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(
        game.mm, {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial, upgradesTutorial, replyTutorial});
    Board(game);
    const struct {
        const char* Tab;
        const char* Menu;
    } menus[] = {{"sun", "sun-menu"},
                 {"shop", "shop-menu"},
                 {"reviews", "reviews-menu"},
                 {"lane", "lane-menu"},
                 {"missions", "missions-menu"}};
    // Finds the tab's menu by the text of its name, not by the address of the string. The result
    // is used without a check, so the tab must be one of the five in the table.
    const auto menuOf = [&](std::string_view tab) {
        return std::ranges::find(menus, tab, [](const auto& menu) { return std::string_view(menu.Tab); })->Menu;
    };
    // No tab comes twice in a row, because the tab of the open menu shows its close button in
    // place of open. Pairs such as reviews and missions come in both orders, to catch a menu that
    // stays on top of one opened later.
    const char* taps[] = {"reviews", "missions", "reviews", "missions", "lane", "reviews",  "lane", "missions",
                          "sun",     "reviews",  "sun",     "shop",     "lane", "missions", "shop", "reviews"};
    for (std::size_t i = 0; i < std::size(taps); ++i) {
        const char* tab = taps[i];
        const std::string at = fmt::format("tap {} on {}", i + 1, tab);
        game.Tap(fmt::format("bar/{}/open", tab));
        // Whether the close button can be tapped is what tells the menu on top: a menu covered by
        // another may still show, as the shop does under the lane.
        EXPECT_TRUE(game.CanTap(fmt::format("{}/close", menuOf(tab)))) << at;
        for (const auto& other : menus) {
            // Compares the text, since both sides come from separate string literals.
            if (other.Tab == std::string_view(tab)) continue;
            EXPECT_FALSE(game.CanTap(fmt::format("{}/close", other.Menu))) << at << ": " << other.Menu;
        }
        EXPECT_TRUE(game.Shows(fmt::format("bar/{}/close", tab))) << at << ": its tab is lit";
    }
}

// With a menu open, the header's way home and the statistics work as they do over the deck.
TEST(CruiseMenus, TheHeaderAnswersWithAMenuOpen) {
    // A game for each tab, as each round ends ashore. The statistics are opened and closed first,
    // which must leave the menu as it was, and then the way home is taken with that menu still
    // open.
    for (const char* tab : {"sun", "shop", "reviews", "lane", "missions"}) {
        TestGame game = TestGame::AtLevel(1, true);
        FinishTutorials(game.mm, {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial, upgradesTutorial,
                                  replyTutorial});
        Board(game);
        game.Tap(fmt::format("bar/{}/open", tab));
        game.Tap("stats");
        EXPECT_TRUE(game.Shows("statistics")) << tab;
        game.Tap("statistics/close");
        EXPECT_TRUE(game.Shows(fmt::format("bar/{}/close", tab))) << tab << ": the statistics close back to the menu";
        GoAshore(game);
        EXPECT_FALSE(Aboard(game)) << tab;
    }
}

// The milestones are levels 1, 30, 50 and 100, each tried at the level itself and one below it, so
// a limit off by one fails. An unlock once reached must also hold at the higher levels.
TEST(CruiseUnlocks, TheShipsMilestonesOpenGroupsTheRatingAndCrits) {
    TestGame game = TestGame::AtLevel(1, true);
    const UnlockHandler_SummerEvent& unlocks = *Board(game).Unlocks;
    const struct {
        int level;
        bool built, groups, rating, crits;
    } cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false}, {29, true, false, false, false},
        {30, true, true, false, false},  {49, true, true, false, false}, {50, true, true, true, false},
        {99, true, true, true, false},   {100, true, true, true, true},
    };
    for (const auto& ship : cases) {
        // Set without any call to refresh the locks: these questions are answered from the level
        // as it stands at that moment.
        game.mm.mainUpgradeLevel_SummerEvent = ship.level;
        EXPECT_EQ(unlocks.CruiseShipIsBuilt(), ship.built) << ship.level;
        EXPECT_EQ(unlocks.GuestsArriveInGroupsUnlocked(), ship.groups) << ship.level;
        EXPECT_EQ(unlocks.OverallRatingMultiplierUnlocked(), ship.rating) << ship.level;
        EXPECT_EQ(unlocks.CritPlinkiesPerGuestUnlocked(), ship.crits) << ship.level;
    }
}

TEST(CruiseClock, CountsTheTimeAboardOnceTheVisitHasBegun) {
    TestGame game = TestGame::AtLevel(1, true);
    Cruise& cruise = Board(game);
    EXPECT_TRUE(cruise.Manager->gameIsReady);
    // Boarding takes game time of its own, so both clocks are measured from here and not from
    // zero.
    const double event = game.mm.timeInEvent;
    const float played = game.mm.timePlayedDEV;
    game.Run(10s);
    // Fixed steps of 0.02 s keep to game time: ten seconds is 500 of them.
    EXPECT_NEAR(game.mm.timeInEvent - event, 10, 0.021);
    // The tolerance is a little over one step of 0.02 s, as the ten seconds may begin or end
    // between two steps.
    EXPECT_NEAR(game.mm.timePlayedDEV - played, 10, 0.021);

    // 3725 s is 1 h, 2 min and 5 s. The 0.1 s that follow let the label be written again and are
    // cut off in it, as the 0.9 of 59.9 is below.
    game.mm.timePlayedDEV = 3725;
    game.Run(0.1s);
    EXPECT_EQ(game.Text("time-played"), "SUMMER CRUISE | 01:02:05");
    // 90061 = 25 x 3600 + 60 + 1, so the hours read 25 and don't start again at 0 after 24.
    EXPECT_EQ(SummerEventManager::TimePlayed(90061), "25:01:01") << "hours go on past a day";
    EXPECT_EQ(SummerEventManager::TimePlayed(59.9f), "00:00:59");
}

TEST(CruiseClock, SavesWhenTheAppLosesFocus) {
    TestGame game = TestGame::AtLevel(1, true);
    Board(game);
    game.Run(20s);  // past the save's cooldown
    // With the file gone, finding it again proves that a new save was made, and not that an older
    // one was left over.
    game.platform.Files.erase(std::string(MainFile));
    game.scene.SetFocus(false);
    EXPECT_TRUE(game.platform.Files.contains(MainFile));
}

// The panel is fed directly with seconds away and the amounts earned, so each form of its text can
// be read without a real absence. The calls build on each other: the first must leave no gain
// behind for the second to be seen to set it.
TEST(CruiseWelcome, SaysHowLongTheCruiseSailedOnAndWhatItEarned) {
    TestGame game = TestGame::AtLevel(1, true);
    OfflinePanel_SummerEvent& offline = *Board(game).Offline;
    EXPECT_FALSE(game.Shows("offline"));

    offline.OpenOfflinePanel();
    // Amounts other than zero, to show that a time away of 0 makes the whole call count for
    // nothing.
    offline.SetOfflinePanel(0, 5, 5, 5, false);
    EXPECT_FALSE(offline.hasOfflineGain) << "an away time of nothing changes nothing";
    EXPECT_EQ(game.Text("offline/away"), "0h : 0m");

    // Under a minute away and nothing earned, yet the flag is set and the text says why there are
    // no amounts.
    offline.SetOfflinePanel(30, 0, 0, 0, true);
    EXPECT_TRUE(offline.hasOfflineGain);
    EXPECT_EQ(game.Text("offline/away"), "< 1m - no offline accumulated");

    // 3725 s away shows as 1h : 2m, with the 5 s dropped. The amounts are shortened from a million
    // on (1234567 as 1.23m) and rounded to whole numbers below that, so 42.9 stars read 43.
    offline.SetOfflinePanel(3725, 1234567, 42.9, 999, false);
    EXPECT_EQ(game.Text("offline/away"), "1h : 2m");
    EXPECT_EQ(game.Text("offline/plinkies"), "Plinkies | 1.23m");
    EXPECT_EQ(game.Text("offline/stars"), "Stars | 43");
    EXPECT_EQ(game.Text("offline/sun-output"), "Sun output | 999");

    // Collecting both shuts the panel and clears the gain.
    game.Tap("offline/collect");
    EXPECT_FALSE(game.Shows("offline"));
    EXPECT_FALSE(offline.hasOfflineGain);
}

// Fills the state with values that differ from a new cruise's, goes through the dialog once to
// cancel and once to confirm, and compares the whole state at the end, so a field that should have
// been cleared can't slip by unnoticed.
TEST(CruiseReset, StartsAfreshButKeepsWhatWasPaidIntoTheStation) {
    TestGame game = TestGame::AtLevel(1, true);
    Cruise& cruise = Board(game);
    SummerEventState& state = game.mm;
    // All of this is set after boarding, so that the visit's own start can't change it before the
    // reset is tried.
    state.mainUpgradeLevel_SummerEvent = 40;
    state.plinkies_SummerEvent = BD(5000);
    state.artSun(SunStat::LT) = 3;
    state.upgradeLevels_SummerEvent = {1, 2, 3};
    state.currentGuestGroupSizes = {2, 1};
    state.currentGuestLeaveTimes = {3.5f, 1};
    state.rewardsClaimedFree_SummerEvent = {true, false, true};
    state.rewardsClaimedPaid_SummerEvent = {true};
    state.missionsClaimedToday_SummerEvent = 2;
    state.dayStarted_SummerEvent = DateTime(std::chrono::days(20000));
    FinishTutorials(state, {particleTutorial});

    game.Tap("stats");
    game.Tap("statistics/reset");
    // A frame for anything the tap might have set going; the ship must still be at level 40 after
    // it.
    game.Frame();
    EXPECT_TRUE(Aboard(game));
    EXPECT_EQ(state.mainUpgradeLevel_SummerEvent, 40) << "the tap only asks";
    ASSERT_TRUE(game.Shows("start-afresh"));
    EXPECT_THAT(game.Text("start-afresh/goes"), testing::HasSubstr("The ship"));
    EXPECT_THAT(game.Text("start-afresh/stays"), testing::HasSubstr("The lane's claimed rewards and today's claimed "
                                                                    "missions stay"));
    // Cancelling must leave the ship's level and the running visit as they were, so the second try
    // starts from the same state.
    game.Tap("start-afresh/cancel");
    EXPECT_FALSE(game.Shows("start-afresh"));
    EXPECT_EQ(state.mainUpgradeLevel_SummerEvent, 40) << "kept sailing";
    EXPECT_TRUE(cruise.Manager->gameIsReady);

    game.Tap("statistics/reset");
    game.Tap("start-afresh/confirm");
    // The visit ends at the tap itself, before the way home has been made, so the cruise's clock
    // stops counting time in the event from then on.
    EXPECT_FALSE(cruise.Manager->gameIsReady);
    game.Run(1.5s);
    EXPECT_FALSE(Aboard(game)) << "home, to the station";
    EXPECT_LT(state.timePlayedDEV, 1.5f) << "the way home is played time, nothing else";
    EXPECT_EQ(game.mm.timeInEvent, 0) << "nothing happens aboard once the visit is over";

    // A new cruise plus the only things that may differ: the year, the claimed rewards of both
    // lanes, and the day with its count of missions claimed. The time played is copied, as it has
    // already run on a little during the way home; its limit is checked above.
    SummerEventState expected;
    expected.cruiseYear = state.cruiseYear;
    expected.rewardsClaimedFree_SummerEvent = {true, false, true};
    expected.rewardsClaimedPaid_SummerEvent = {true};
    expected.missionsClaimedToday_SummerEvent = 2;
    expected.dayStarted_SummerEvent = DateTime(std::chrono::days(20000));
    expected.timePlayedDEV = state.timePlayedDEV;
    EXPECT_TRUE(state == expected);
}

// What the dialog promises: the lane's claimed rows read as claimed when the cruise starts again, and pay no more.
TEST(CruiseReset, TheLanesClaimedRowsReadClaimedAfterwardsAndPayNoMore) {
    TestGame game = TestGame::AtLevel(1, true);
    // Prepares the state and boards. It is used for both visits because the reset clears the
    // tutorials and the ship's level, and without them the lane would be locked the second time.
    // The pointer belongs to that visit alone, so it has to be taken again after going ashore.
    const auto sail = [&game] {
        FinishTutorials(game.mm, {introTutorial, guestsTutorial, reviewsTutorial, particleTutorial, replyTutorial,
                                  upgradesTutorial});
        game.mm.mainUpgradeLevel_SummerEvent = 5;
        return &Board(game);
    };
    const auto row = [](int index) { return fmt::format("lane-menu/rows/row-{}/free/claim", index); };
    Cruise* cruise = sail();
    // Stars enough for the first two rows at least, set before the lane is opened so that their
    // claims can be tapped.
    cruise->state.stars_SummerEvent_AllTime = 6000;
    game.Tap("bar/lane/open");
    for (const int index : {0, 1}) game.Tap(row(index));
    // Taken after the two claims, so that any crystal paid from here on would show as a
    // difference.
    const int crystals = game.mm.Premium;
    game.Tap("lane-menu/close");
    game.Tap("stats");
    game.Tap("statistics/reset");
    game.Tap("start-afresh/confirm");
    game.Run(1.5s);

    cruise = sail();
    game.Tap("bar/lane/open");
    for (const int index : {0, 1}) {
        // The stars are back at nothing after the reset, so the row must go by its kept claim and
        // not by the stars gained.
        EXPECT_EQ(game.Text(row(index)), "CLAIMED") << "row #" << index + 1 << ", with no stars yet";
        EXPECT_FALSE(game.CanTap(row(index)));
    }
    // The third row was never claimed and offers its reward as before, which shows that only the
    // claimed rows are marked.
    EXPECT_EQ(game.Text(row(2)), "CLAIM");
    cruise->state.stars_SummerEvent_AllTime = 6000;
    // The stars were written straight into the state, so the hook has to tell the cruise's parts
    // about them. Now only the kept claims stand between these rows and a second payment.
    cruise->hooks.StarsChanged();
    for (const int index : {0, 1}) {
        EXPECT_FALSE(game.CanTap(row(index))) << "row #" << index + 1 << ", its stars gained again";
        // Asked past the button as well: ClaimReward itself refuses a row already claimed and says
        // so by returning false.
        EXPECT_FALSE(cruise->Lane->ClaimReward(index, false));
    }
    EXPECT_EQ(game.mm.Premium, crystals) << "nothing paid twice";
}

}  // namespace
}  // namespace orvak
