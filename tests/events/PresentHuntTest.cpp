#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "events/EventManager.h"
#include "events/december/AtnasLogisticConsultancy.h"
#include "harness/Routes.h"
#include "harness/TestGame.h"
#include "loop/OfflineIncome.h"
#include "support/Days.h"
#include "tuning/PresentHunt.h"
#include "ui/BottomMenuHandler.h"
#include "ui/MenuNavigator.h"

// The December present hunt by taps, from a player at the hunt's level with the hunt turned on by name, and amounts of
// the test's own by size, whatever the game's balance: crystals 15, 25 and 40; tokens 8, 12 and 20 before the token
// bonus; 3-minute time skips 1, 1.8 and 2.7, 5-minute 0.5, 1 and 1.6, 12-minute 0, 0.5 and 1, each cut toward zero.
// On the main screen hide the first crystal (small), the first token (medium) and the first time skips (large).

namespace orvak {
namespace {

using namespace std::chrono;

PresentHuntTuning ByHand() {
    PresentHuntTuning hunt = tuning::PresentHunt();
    hunt.crystal = {15, 25, 40};
    hunt.tokens = {8, 12, 20};
    hunt.timeskip03 = {1, 1.8, 2.7};
    hunt.timeskip05 = {0.5, 1, 1.6};
    hunt.timeskip12 = {0, 0.5, 1};
    return hunt;
}

void TurnOnTheHunt(TestGame& game) {
    game.mm.ALC->Retune(ByHand());
    game.platform.Settings["event"] = "december";
    game.mm.EventMan->CheckEvents();
    game.Run(5s);
}

std::vector<int>& Today(MM& mm, PresentKind kind) {
    return kind == PresentKind::Crystal ? mm.todaysCrystalPresents
           : kind == PresentKind::Token ? mm.todaysTokenPresents
                                        : mm.todaysTimeskipPresents;
}

Node* PresentNode(TestGame& game, const PresentSpot& spot) {
    return game.mm.ALC->PresentOf(spot.Kind, spot.Index);
}

int PresentsShown(TestGame& game) {
    int shown = 0;
    for (const PresentSpot& spot : tuning::PresentHunt().Spots) {
        const Node* present = PresentNode(game, spot);
        EXPECT_TRUE(present) << spot.Index;
        if (present && present->IsActive()) ++shown;
    }
    return shown;
}

// Only the three presents of the main screen are out today.
void OnlyTheMainScreensPresents(MM& mm) {
    for (const PresentKind kind : EveryPresentKind) Today(mm, kind) = {0};
    mm.ALC->Initialize();
}

TEST(PresentHunt, TheButtonOpensTheMenuAndTheDayHidesEightOfEachKindOnTheirHosts) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    for (const PresentKind kind : EveryPresentKind) {
        const std::vector<int>& today = Today(game.mm, kind);
        EXPECT_EQ(today.size(), 8u);
        EXPECT_EQ(std::set(today.begin(), today.end()).size(), 8u) << "no place twice";
    }
    EXPECT_EQ(PresentsShown(game), 24);

    game.Tap("main/starmas");
    EXPECT_TRUE(game.Shows("starmas"));
    EXPECT_EQ(game.Text("starmas/found-today"), "0 / 24");
    EXPECT_EQ(game.Text("starmas/total"), "Total Presents Claimed: 0");
}

TEST(PresentHunt, APresentTappedOnItsHostPaysWhatItHoldsAndShowsTheDaysCount) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    MM& mm = game.mm;
    mm.S_TK_Level = 25;  // tokens × 1.25
    OnlyTheMainScreensPresents(mm);
    mm.S_TK_Level = 50;  // too late for today's presents

    const double tokens = mm.Tokens;
    game.Tap("main/guests/present-token-1");
    EXPECT_DOUBLE_EQ(mm.Tokens, tokens + 15) << "12 × 1.25, the bonus of when the amounts were set";
    EXPECT_TRUE(game.Shows("gift"));
    EXPECT_EQ(game.Text("gift/amount"), "15");
    EXPECT_EQ(game.Text("gift/today"), "1 / 24");
    EXPECT_FALSE(game.Shows("main/guests/present-token-1"));
    game.Tap("gift/cancel");

    const int crystals = mm.Premium, allTime = mm.AllTimePremiumGained, fromTheMine = mm.crystalsFromHaulerAllTime;
    game.Tap("main/guests/present-crystal-1");
    EXPECT_EQ(mm.Premium, crystals + 15);
    EXPECT_EQ(mm.AllTimePremiumGained, allTime + 15);
    EXPECT_EQ(mm.crystalsFromHaulerAllTime, fromTheMine) << "presents aren't the mine's";
    game.Tap("gift/cancel");

    const int skips = mm.TimeSkip03, gained = mm.Total03TimeSkipsGained;
    game.Tap("main/guests/present-timeskip-1");
    EXPECT_EQ(mm.TimeSkip03, skips + 2) << "2.7, cut";
    EXPECT_EQ(mm.Total03TimeSkipsGained, gained + 2);
    EXPECT_EQ(game.Text("timeskip-gift/skips-3"), "2");
    EXPECT_EQ(game.Text("timeskip-gift/skips-5"), "1");
    EXPECT_EQ(game.Text("timeskip-gift/skips-12"), "1");
    EXPECT_EQ(game.Text("timeskip-gift/today"), "3 / 24");
    EXPECT_EQ(mm.totalPresentsClaimed, 3);
    EXPECT_EQ(mm.atnasRewardLaneProgress, 4) << "1 at the first refresh, and one a present";
}

// A panel of the bar rises over the stage that the main screen's presents lie on: while it is open they are away, so
// that no present lies over its rows and takes the taps meant for its prices, and they come back as it closes.
TEST(PresentHunt, AnOpenPanelTakesTheMainScreensPresentsAwayUntilItCloses) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    OnlyTheMainScreensPresents(game.mm);
    const std::string presents[] = {"main/guests/present-crystal-1", "main/guests/present-token-1",
                                    "main/guests/present-timeskip-1"};
    const auto tappable = [&] {
        return std::ranges::count_if(presents, [&](const std::string& present) { return game.CanTap(present); });
    };
    ASSERT_EQ(tappable(), 3);
    for (const std::string tab : {"alpha", "market", "upgrades"}) {
        game.Tap("main/bar/" + tab + "/open");
        EXPECT_EQ(tappable(), 0) << "under the " << tab << " panel";
        game.Tap("main/bar/" + tab + "/close");
        EXPECT_EQ(tappable(), 3) << "after the " << tab << " panel";
    }
    // From one panel straight to another, and closed by Back.
    game.Tap("main/bar/alpha/open");
    game.Tap("main/bar/market/open");
    EXPECT_EQ(tappable(), 0) << "from the particle's panel to the market's";
    game.Back();
    EXPECT_EQ(tappable(), 3);
}

// The dialog says what the amount is of, and lists only the lengths of time skip that the present holds: with no
// 12-minute skips in any size, the large present of the main screen holds two 3-minute and one 5-minute skip.
TEST(PresentHunt, APresentsDialogSaysWhatWasFound) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    PresentHuntTuning hunt = ByHand();
    hunt.timeskip12 = {0, 0, 0};
    game.mm.ALC->Retune(hunt);
    OnlyTheMainScreensPresents(game.mm);

    game.Tap("main/guests/present-crystal-1");
    EXPECT_EQ(game.Text("gift/amount"), "15");
    EXPECT_EQ(game.Text("gift/kind"), "Crystals");
    game.Tap("gift/cancel");
    game.Tap("main/guests/present-token-1");
    EXPECT_EQ(game.Text("gift/kind"), "Tokens");
    game.Tap("gift/cancel");

    game.Tap("main/guests/present-timeskip-1");
    EXPECT_TRUE(game.Shows("timeskip-gift/skips-3"));
    EXPECT_TRUE(game.Shows("timeskip-gift/skips-5"));
    EXPECT_FALSE(game.Shows("timeskip-gift/skips-12")) << "none of them";
    EXPECT_EQ(game.Text("timeskip-gift"),
              "A PRESENT | 3-minute time skips | 2 | 5-minute time skips | 1 | Found today "
              "| 3 / 24 | Collect");
}

TEST(PresentHunt, ARefusedClaimPaysNothingAndShowsNothing) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    MM& mm = game.mm;
    OnlyTheMainScreensPresents(mm);
    game.Tap("main/guests/present-crystal-1");
    game.Tap("gift/cancel");
    const GameState before = mm.State();
    for (const int number : {1, 0, 17, -4}) mm.ALC->ClaimDiamondPresent(number);  // claimed, and no such places
    mm.ALC->ClaimTimeskipPresent(99);
    EXPECT_TRUE(mm.State() == before);
    EXPECT_FALSE(game.Shows("gift"));
    EXPECT_EQ(std::ranges::count(game.platform.LogLines, "Claimed crystal present"), 1 + 4) << "logged, refused too";
}

TEST(PresentHunt, TheDoorsLeadToTheLanesAndTheTotalsAndBackOneStepAtATime) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    game.Tap("main/starmas");
    for (const std::string_view page : {"lanes", "totals"}) {
        game.Tap(fmt::format("starmas/{}", page));
        EXPECT_TRUE(game.Shows(fmt::format("starmas-{}", page)));
        game.Tap(fmt::format("starmas-{}/close", page));
        EXPECT_FALSE(game.Shows(fmt::format("starmas-{}", page)));
        EXPECT_TRUE(game.Shows("starmas")) << page;
    }
    game.Tap("starmas/lanes");
    game.mm.ALC->OnMilestoneReturnButton();
    EXPECT_TRUE(game.Shows("starmas"));
    game.mm.ALC->OnMilestoneReturnButton();
    EXPECT_FALSE(game.Shows("starmas"));
    EXPECT_TRUE(game.CanTap("main/starmas"));
}

TEST(PresentHunt, TheTwentyFourthClaimClosesTheDayAndTheNextDayBringsTwentyFourMore) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    MM& mm = game.mm;
    OnlyTheMainScreensPresents(mm);
    mm.presentsClaimedToday = 23;
    game.Tap("main/guests/present-crystal-1");
    EXPECT_EQ(mm.presentsClaimedToday, 24);
    EXPECT_TRUE(mm.crystalPresentsClaims.empty() && mm.tokenPresentsClaims.empty()
                && mm.timeskipPresentsClaims.empty());
    EXPECT_EQ(PresentsShown(game), 0);
    game.Tap("gift/cancel");

    SleepUntil(game, mm.DailyResetTime);
    game.Run(10s);
    EXPECT_EQ(mm.presentsClaimedToday, 0);
    EXPECT_EQ(PresentsShown(game), 24) << "within seconds of the rollover";
}

// The day's presents are drawn once for the game's day, whatever the calendar reads meanwhile: the next draw comes
// once the daily rewards have rolled over to the next day.
TEST(PresentHunt, ANewDayIsDrawnOnceForTheGamesDay) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    MM& mm = game.mm;
    const DateTime midnight = DateTime(sys_days(2026y / March / 15));
    mm.firstTimeChristmas = false;
    mm.DailyResetTime = midnight;
    const auto drawsAt = [&](DateTime now) {
        mm.OI->CurrentTime = now;
        mm.presentsClaimedToday = 5;
        mm.ALC->CheckDate();
        return mm.presentsClaimedToday == 0;
    };
    EXPECT_TRUE(drawsAt(midnight - 2h)) << "the first check";
    EXPECT_FALSE(drawsAt(midnight + 3s)) << "the calendar alone";
    EXPECT_FALSE(drawsAt(midnight + 40h));
    mm.DailyResetTime = midnight + 24h;  // the daily rewards roll over
    EXPECT_TRUE(drawsAt(midnight + 5s));
    EXPECT_FALSE(drawsAt(midnight + 24h));
}

// A day or a hunt whose presents are all found says so, where its counter alone would read as a day not begun.
TEST(PresentHunt, AFinishedDayOrHuntSaysSo) {
    TestGame game = TestGame::AtLevel(125, true);
    TurnOnTheHunt(game);
    game.Tap("main/starmas");
    EXPECT_FALSE(game.Shows("starmas/hunt-state")) << "presents are out";
    game.Tap("starmas/close");

    game.mm.presentsClaimedToday = 24;
    game.Tap("main/starmas");
    EXPECT_EQ(game.Text("starmas/hunt-state"), "Today's presents are all found. More come with the daily reset.");
    game.Tap("starmas/close");

    game.mm.totalPresentsClaimed = ByHand().MaxPresentClaims;
    game.mm.presentsClaimedToday = 0;  // a new day, with nothing left to draw
    game.Tap("main/starmas");
    EXPECT_EQ(game.Text("starmas/found-today"), "0 / 24");
    EXPECT_EQ(game.Text("starmas/hunt-state"),
              fmt::format("All {} presents of this Starmas are found. The hunt is over.", ByHand().MaxPresentClaims));
}

TEST(PresentHunt, TheButtonFollowsTheLevelAndTheCalendar) {
    {
        TestGame game = TestGame::AtLevel(15, true);
        TurnOnTheHunt(game);
        EXPECT_TRUE(game.Shows("main/starmas"));
        EXPECT_FALSE(game.CanTap("main/starmas"));
        EXPECT_TRUE(game.Shows("main/requirement"));
        EXPECT_TRUE(game.mm.todaysCrystalPresents.empty()) << "nothing drawn below the hunt's level";
    }
    {
        TestGame game = TestGame::AtLevel(5, true);
        TurnOnTheHunt(game);
        EXPECT_FALSE(game.Shows("main/starmas"));
        game.Tap("main/player");
        EXPECT_TRUE(game.Shows("player/starmas/overlay"));
        // The level the hunt opens at, as the main screen's lock names it, not the one that takes the cover away.
        EXPECT_EQ(game.Text("player/starmas/overlay"), "REACH LEVEL 16 | (TO ACCESS STARMAS EVENT)");
        EXPECT_TRUE(game.CanTap("player/logbook")) << "the cover lies over the hunt's door alone";
    }
    {
        FakePlatform machine;
        machine.Clock = DateTime(sys_days(2026y / November / 28)) + 12h;
        TestGame game(machine);
        game.SkipToLevel(20, true);
        game.Run(5s);
        EXPECT_FALSE(game.Shows("main/starmas"));
        game.Tap("main/player");
        EXPECT_EQ(game.Text("player/starmas/overlay"), "STARMAS EVENT | (COMING 4th Dec)");
        EXPECT_FALSE(game.CanTap("player/starmas/open"));
        // A week of it: the menu's other doors, the talents' among them, stay open.
        EXPECT_TRUE(game.CanTap("player/logbook"));
        EXPECT_TRUE(game.CanTap("player/automation"));
    }
}

TEST(PresentHunt, TheDrawKeepsThePlacesOfParticlesNotYetBoughtOut) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    MM& mm = game.mm;
    const std::set<int> waiting = {2, 10, 11, 13, 14, 15};
    const struct {
        std::vector<Particle> bought;
        int places, drawn, kinds;  // how many it draws, and how many places come up over many draws
        std::set<int> never;
    } cases[] = {
        {{Particle::Epsilon}, 16, 8, 11, {2, 11, 13, 14, 15}},
        {{Particle::Epsilon, Particle::Gamma, Particle::Helion, Particle::Ixion, Particle::Juno}, 16, 8, 16, {}},
        {{}, 16, 8, 10, waiting},
        {{Particle::Epsilon}, 8, 7, 7, {2}},  // too few places: as many as are allowed, and the draw ends
    };
    for (const auto& test : cases) {
        for (const Particle particle : EveryParticle) mm.Unlocked[particle] = particle == Particle::Alpha;
        for (const Particle particle : test.bought) mm.Unlocked[particle] = true;
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> drawn = mm.ALC->GenerateRandomIndexes(8, test.places);
            ASSERT_EQ(drawn.size(), static_cast<std::size_t>(test.drawn)) << test.places;
            EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), drawn.size());
            seen.insert(drawn.begin(), drawn.end());
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(test.kinds)) << &test - cases;
        for (const int index : test.never) EXPECT_FALSE(seen.contains(index)) << index;
    }
}

TEST(PresentHunt, AStoredDayWithAPlaceBeyondTheListsShowsTheRestAndIgnoresIt) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    MM& mm = game.mm;
    mm.todaysCrystalPresents = {0, 20, -1};
    mm.ALC->Initialize();
    EXPECT_TRUE(game.Shows("main/guests/present-crystal-1"));
    EXPECT_EQ(PresentsShown(game), 1 + 8 + 8);
    EXPECT_EQ(mm.crystalPresentsClaims.size(), 16u);
}

TEST(PresentHunt, ALaterDecemberStartsAfresh) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    MM& mm = game.mm;
    mm.totalPresentsClaimed = 100;
    mm.atnasRewardLaneProgress = 101;
    mm.atnasHuntYear -= 1;
    mm.ALC->CheckDate();
    EXPECT_EQ(mm.totalPresentsClaimed, 0);
    EXPECT_EQ(mm.todaysCrystalPresents.size(), 8u) << "and its first day is drawn";
}

void ExpectTheHunt(const PresentHunt& hunt, int year) {
    EXPECT_EQ(hunt.atnasHuntYear, year);
    EXPECT_EQ(hunt.totalPresentsClaimed, 48);
    EXPECT_EQ(hunt.atnasRewardLaneProgress, 49);
    EXPECT_EQ(std::count(hunt.atnasLaneRewardClaimed.begin(), hunt.atnasLaneRewardClaimed.end(), true), 4);
}

// A clock set years ahead or back in play shows no later December: the hunt stays as it was. Years later the hunt is a
// new one, and back on the day it left, the clock finds the hunt as it was.
TEST(PresentHunt, AClockSetWrongKeepsTheHunt) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    MM& mm = game.mm;
    mm.totalPresentsClaimed = 48;
    mm.atnasRewardLaneProgress = 49;
    game.Tap("main/starmas");  // the lanes are laid out as the menu opens
    ASSERT_GE(mm.atnasLaneRewardClaimed.size(), 4u);
    std::fill_n(mm.atnasLaneRewardClaimed.begin(), 4, true);
    const int year = mm.atnasHuntYear;
    const DateTime today = game.platform.Clock;

    constexpr hours Year = 365 * 24h;
    for (const hours shift : {2 * Year, -Year, 0 * Year}) {
        SCOPED_TRACE(shift.count());
        game.platform.Clock = today + shift;
        game.Run(6s);
        ExpectTheHunt(mm, year);
    }
    // Three years on, the December is a new one, and the hunt left is kept.
    TestGame ahead = game.Restart(duration_cast<seconds>(3 * Year));
    ahead.PassStartUp();
    ahead.Run(6s);
    EXPECT_EQ(ahead.mm.atnasHuntYear, year + 3);
    ExpectTheHunt(ahead.mm.KeptHunt, year);

    // Set back to a December the game never stood on, the clock brings no hunt: no time has passed.
    TestGame next = ahead.Restart(-duration_cast<seconds>(2 * Year));
    next.PassStartUp();
    next.Run(6s);
    EXPECT_EQ(next.mm.atnasHuntYear, year + 3);

    // Back on the day it left, the hunt is there as it was.
    TestGame back = next.Restart(-duration_cast<seconds>(Year));
    back.PassStartUp();
    back.Run(6s);
    ExpectTheHunt(back.mm, year);
    EXPECT_EQ(back.mm.KeptHunt.atnasHuntYear, year + 3);
}

// A December reached at a launch and left again keeps its hunt, and the one it replaced comes back as it was: the real
// year's lane reward still waits, and the year ahead's, paid there, isn't paid again when the clock comes back to it.
TEST(PresentHunt, ADecemberLeftAndComeBackToFindsEachHuntAsItWas) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    game.mm.totalPresentsClaimed = 24;
    game.mm.atnasRewardLaneProgress = 25;  // the first free reward opens, not yet claimed
    const int year = game.mm.atnasHuntYear;
    const std::string firstReward = "starmas-lanes/content/day1/reward1/claim";

    constexpr seconds Year = duration_cast<seconds>(365 * 24h);
    TestGame ahead = game.Restart(Year);
    ahead.PassStartUp();
    ahead.Run(6s);
    ASSERT_EQ(ahead.mm.atnasHuntYear, year + 1);
    OnlyTheMainScreensPresents(ahead.mm);
    ahead.Tap("main/guests/present-crystal-1");
    ahead.Tap("gift/cancel");
    ahead.mm.atnasRewardLaneProgress = 25;
    ahead.Tap("main/starmas");
    ahead.Tap("starmas/lanes");
    ahead.Tap(firstReward);
    const int paid = ahead.mm.Premium;

    TestGame back = ahead.Restart(-Year);
    back.PassStartUp();
    back.Run(6s);
    ASSERT_EQ(back.mm.atnasHuntYear, year);
    EXPECT_EQ(back.mm.totalPresentsClaimed, 24);
    EXPECT_EQ(back.mm.atnasRewardLaneProgress, 25);
    back.Tap("main/starmas");
    back.Tap("starmas/lanes");
    EXPECT_TRUE(back.CanTap(firstReward)) << "this December's own";

    TestGame again = back.Restart(Year);
    again.PassStartUp();
    again.Run(6s);
    ASSERT_EQ(again.mm.atnasHuntYear, year + 1);
    EXPECT_EQ(again.mm.totalPresentsClaimed, 1);
    again.Tap("main/starmas");
    again.Tap("starmas/lanes");
    EXPECT_FALSE(again.Shows(firstReward)) << "paid there already";
    EXPECT_EQ(again.mm.Premium, paid);
}

// The clock leapt a year ahead at two launches, one after the other, then put back: each leap started the next
// December's hunt afresh, and neither lost the hunt of the first, which comes back as it was.
TEST(PresentHunt, TwoLeapsOfAYearAheadAndTheClockPutBackKeepTheFirstYearsHunt) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    game.mm.totalPresentsClaimed = 24;
    game.mm.atnasRewardLaneProgress = 25;
    game.Tap("main/starmas");
    ASSERT_GE(game.mm.atnasLaneRewardClaimed.size(), 2u);
    std::fill_n(game.mm.atnasLaneRewardClaimed.begin(), 2, true);
    const int year = game.mm.atnasHuntYear;

    constexpr seconds Year = duration_cast<seconds>(365 * 24h);
    TestGame ahead = game.Restart(Year);
    ahead.PassStartUp();
    ahead.Run(6s);
    ASSERT_EQ(ahead.mm.atnasHuntYear, year + 1);
    TestGame further = ahead.Restart(Year);
    further.PassStartUp();
    further.Run(6s);
    ASSERT_EQ(further.mm.atnasHuntYear, year + 2);

    TestGame back = further.Restart(-2 * Year);
    back.PassStartUp();
    back.Run(6s);
    const MM& mm = back.mm;
    EXPECT_EQ(mm.atnasHuntYear, year);
    EXPECT_EQ(mm.totalPresentsClaimed, 24);
    EXPECT_EQ(std::count(mm.atnasLaneRewardClaimed.begin(), mm.atnasLaneRewardClaimed.end(), true), 2);
}

// Back after a December missed, the player finds a fresh hunt at once: the time away moved the game's day there. The
// old one is kept.
TEST(PresentHunt, APlayerBackAfterADecemberMissedHuntsAfresh) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    game.mm.totalPresentsClaimed = 48;
    const int year = game.mm.atnasHuntYear;

    TestGame first = game.Restart(duration_cast<seconds>(2 * 365 * 24h));
    first.PassStartUp();
    first.Run(6s);
    EXPECT_EQ(first.mm.atnasHuntYear, year + 2);
    EXPECT_EQ(first.mm.totalPresentsClaimed, 0);
    EXPECT_EQ(first.mm.KeptHunt.totalPresentsClaimed, 48);
}

// A player finds each present where it hides: whenever it can be drawn, the taps of a route lead to it.
TEST(PresentHunt, EveryPresentCanBeReachedByTapsWheneverItCanBeDrawn) {
    TestGame game = TestGame::AtLevel(16, true);
    TurnOnTheHunt(game);
    MM& mm = game.mm;
    const Routes routes(game.scene.Root(), *mm.MN);
    for (const PresentSpot& spot : tuning::PresentHunt().Spots) {
        // Alpha alone, and the particle the place waits for: a sheet opens with its particle.
        for (const Particle particle : EveryParticle) mm.Unlocked[particle] = particle == Particle::Alpha;
        if (const Particle* waitsFor = std::get_if<Particle>(&spot.Host)) mm.Unlocked[*waitsFor] = true;
        // The three presents of that place are out: a day with none would be drawn afresh.
        for (const PresentKind kind : EveryPresentKind) Today(mm, kind) = {spot.Index};
        mm.ALC->Initialize();
        const std::string path = PresentNode(game, spot)->Path();
        const std::vector<Routes::Route> ways = routes.To(path);
        ASSERT_FALSE(ways.empty()) << path;
        for (const std::string& tap : ways.front()) game.Tap(tap);
        EXPECT_TRUE(game.CanTap(path)) << path;
        mm.MN->CloseAllUpgradesMenus(true, false);
        mm.BMH->CloseAllMarketAndParticleUpgradePanels();
    }
}

}  // namespace
}  // namespace orvak
