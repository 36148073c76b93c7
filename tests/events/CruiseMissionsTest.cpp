/*
 * Drives the missions at two levels. Most tests use a fixture that puts the missions' menu and
 * badge on a bare stage, feeds the random draws by hand, then reports progress and claims through
 * taps or direct calls; the last two board the cruise in a whole game. Progress lives in
 * missionVariables_SummerEvent, a map by kind, while currentMissions holds what is still
 * unclaimed, and the checks compare both with what the rows show. The tutorials must be finished
 * and the missions drawn before a report counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/MM.h"
#include "engine/Widgets.h"
#include "events/CruiseAboard.h"
#include "events/CruiseDeck.h"
#include "events/EventsGeneralFunctions.h"
#include "events/summer/Missions_SummerEvent.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "kit/Basics.h"
#include "loop/OfflineIncome.h"
#include "support/BDMatchers.h"
#include "support/Days.h"

// The cruise's daily missions: three kinds drawn at each visit, the progress every part reports, the claim of
// crystals at a goal, three a day, the badge, and the day that begins once at each daily reset.

namespace orvak {
namespace {

using enum MissionType_SummerEvent;
using enum TutorialName_SummerEvent;
using namespace std::chrono;

// The tutorial's steps that open the missions.
constexpr std::initializer_list<TutorialName_SummerEvent> MissionSteps{introTutorial, guestsTutorial, reviewsTutorial,
                                                                       particleTutorial, replyTutorial};

// Draws that pick the reply, the time aboard and the time away, in that order: of the eleven kinds, the eighth; of the
// ten left, the eighth; of the nine left, the last. None of their goals draws anything.
const std::deque<double> RepliesTimeAboardTimeAway{0.66, 0.75, 0.95};

// CruiseDeck comes first among the bases, so the station, the stage and the cruise exist before
// any member here is made from them. The constructor's body then works in order: tutorials,
// tuning, clock, menu, badge, and last the missions, which take the finished widgets.
struct Missions : CruiseDeck, testing::Test {
    Missions() {
        FinishTutorials(mm, MissionSteps);
        // The payout the claims below are worked out for: 15 for one, 45 for a day's three, and
        // "15" on the claim button.
        tuning.crystalsPerMission = 15;
        // This day began at its reset, eight hours ago.
        mm.OI->CurrentTime = DateTime(sys_days(2026y / July / 15)) + 8h;
        // The next reset is sixteen hours ahead and the day is marked as begun at the last one, so
        // no rollover comes due unless a test moves the clock.
        mm.DailyResetTime = DateTime(sys_days(2026y / July / 16));
        mm.dayStarted_SummerEvent = DateTime(sys_days(2026y / July / 15));
        // Building the menu fills in widgets, and Bind does the same for the badge's node. Both
        // must come before the missions are made, and Badge() reads that node.
        stage.Root().Add(MissionsMenu(widgets));
        stage.Root().Add(Dot().Bind(widgets.notification));
        missions = std::make_unique<Missions_SummerEvent>(cruise, widgets);
    }

    // Replaces the queue of random numbers, then draws. A draw times the number of kinds left,
    // rounded down, gives the place taken: 0.66 x 11 = 7.26 is place 7, the eighth; 0.75 x 10 =
    // 7.5 is the eighth of those left; 0.95 x 9 = 8.55 is the ninth and last.
    void Draw(std::deque<double> draws = RepliesTimeAboardTimeAway) {
        platform.NextRandoms = std::move(draws);
        missions->InitializeDailyMissions();
    }
    // Every drawn mission at its goal.
    void ReachTheGoals() {
        // The flag true adds to the progress, so these reach the goals exactly only from zero, as
        // they stand just after a draw.
        missions->UpdateMissionProgress(replyToReviews, 25, true);
        missions->UpdateMissionProgress(timeInEvent, 5400, true);
        missions->UpdateMissionProgress(getOfflineIncome, 18000, true);
    }
    // The kinds in the order of their draw, without those already claimed, as a claim takes its
    // mission out of the list.
    std::vector<MissionType_SummerEvent> Drawn() const {
        std::vector<MissionType_SummerEvent> kinds;
        for (const auto& mission : missions->currentMissions()) kinds.push_back(mission.missionType);
        return kinds;
    }
    bool Badge() const { return widgets.notification->IsActive(); }

    UnlockHandler_SummerEvent unlocks{cruise, UnlockWidgets{}};
    MissionsWidgets widgets;
    // A pointer, since the missions can be made only in the constructor's body, once the widgets
    // are filled in.
    std::unique_ptr<Missions_SummerEvent> missions;
};

TEST_F(Missions, ThreeDifferentKindsAreDrawnEachWithItsGoalAndFromNoProgress) {
    // Two kinds get progress before the draw, one that will be drawn and one that won't, to tell
    // the reset of the first from the keeping of the second.
    mm.missionVariables_SummerEvent[replyToReviews] = 7;
    mm.missionVariables_SummerEvent[buyMainUpgradeLevel] = 2;
    Draw();
    EXPECT_THAT(Drawn(), testing::ElementsAre(replyToReviews, timeInEvent, getOfflineIncome));
    EXPECT_EQ(mm.missionVariables_SummerEvent.size(), 11u) << "a progress for every kind";
    EXPECT_EQ(mm.missionVariables_SummerEvent[replyToReviews], BD(0)) << "drawn, it starts from nothing";
    EXPECT_EQ(mm.missionVariables_SummerEvent[buyMainUpgradeLevel], BD(2)) << "undrawn, it keeps counting";

    const struct {
        std::string row, task, progress;
    } rows[] = {
        {"row-0", "Reply to 25 reviews.", "0 / 25"},
        {"row-1", "Spend at least 1h : 30m, in the event", "0 / 5400"},
        {"row-2", "Accumulate at least 5h : 0m worth of offline.", "0 / 18000"},
    };
    // Rows are numbered in the order of the draw. The task gives a time in hours and minutes (5400
    // s is 1h : 30m) while the progress stays in seconds.
    for (const auto& r : rows) {
        EXPECT_EQ(deck.Text(r.row + "/task"), r.task);
        EXPECT_EQ(deck.Text(r.row + "/progress"), r.progress);
        EXPECT_FALSE(deck.CanTap(r.row + "/claim")) << r.row;
    }
    EXPECT_EQ(deck.Text("row-0/claim"), "15") << "the crystals it pays, on the button";
}

// The last place of each list, one shorter each time, is its last kind.
TEST_F(Missions, DrawsTakeTheKindsLeftInTheirOrder) {
    // 0.999 x 11 = 10.989, x 10 = 9.99 and x 9 = 8.991 round down to places 10, 9 and 8, the last
    // one each time. A kind already drawn must leave the list, or the first would come up again.
    Draw({0.999, 0.999, 0.999});
    EXPECT_THAT(Drawn(), testing::ElementsAre(getOfflineIncome, buyMainUpgradeLevel, timeInEvent));
    EXPECT_EQ(deck.Text("row-1/task"), "Purchase 1 in the Main Upgrade.");
}

TEST_F(Missions, EachKindHasItsTask) {
    const struct {
        MissionType_SummerEvent kind;
        BD goal;
        std::string_view task;
    } cases[] = {
        {sunOutput, 30000, "Get an Artificial Sun Output of 30000"},
        {starsGained, 12, "Get 12 Stars from reviews"},
        {spawnRate, 60, "Get your particles spawnRate upgrade to 60"},
        {sphereSize, 1.5, "Get your particles sphereSize upgrade to 1.5"},
        {buyUpgradesInShop, 7, "Purchase 7 upgrades in the shop"},
        {timeInEvent, 5400, "Spend at least 1h : 30m, in the event"},
        {getOfflineIncome, 18000, "Accumulate at least 5h : 0m worth of offline."},
    };
    // The text depends on the kind and the goal alone, so no draw is needed. Numbers are written
    // out in full, 30000 and not 30k, and 1.5 keeps its fraction.
    for (const auto& c : cases) EXPECT_EQ(Missions_SummerEvent::GetMissionText(c.kind, c.goal), c.task);
}

// Goes through three stages in order: shut, where reports and draws leave no trace; open but not
// drawn, where a report finds no entry, logs that and adds none; and drawn, where reports count.
TEST_F(Missions, ReportsAddOrSetAndCountNothingWhileTheMissionsAreShut) {
    // This one step left undone is enough to shut the missions, though the fixture finished the
    // other four.
    mm.tutorialsCompleted_SummerEvent[replyTutorial] = false;
    missions->UpdateMissionProgress(timeInEvent, 5, true);
    missions->InitializeDailyMissions();
    EXPECT_TRUE(mm.missionVariables_SummerEvent.empty()) << "shut, not even the kinds";
    EXPECT_TRUE(missions->currentMissions().empty());

    mm.tutorialsCompleted_SummerEvent[replyTutorial] = true;
    missions->UpdateMissionProgress(timeInEvent, 5, true);
    EXPECT_TRUE(mm.missionVariables_SummerEvent.empty()) << "open, but not readied yet";
    EXPECT_THAT(platform.LogLines, testing::Contains("Key not present in dictionary (Missions) "));

    Draw();
    missions->UpdateMissionProgress(timeInEvent, 5, true);
    missions->UpdateMissionProgress(timeInEvent, 0.5, true);
    // sphereSize isn't among the three drawn, yet its report is kept, since a draw readies an
    // entry for each kind. With false the value is set: 3 and then 4 leaves 4, where adding would
    // give 7.
    missions->UpdateMissionProgress(sphereSize, 3, false);
    missions->UpdateMissionProgress(sphereSize, 4, false);
    EXPECT_EQ(mm.missionVariables_SummerEvent[timeInEvent], BD(5.5));
    EXPECT_EQ(mm.missionVariables_SummerEvent[sphereSize], BD(4)) << "a stat's value, not added to";
    EXPECT_EQ(deck.Text("row-1/progress"), "5.5 / 5400");
    EXPECT_FLOAT_EQ(missions->currentMissions()[1].row.progressFill->Fill(), 5.5f / 5400);
}

TEST_F(Missions, AClaimAtTheGoalPaysItsCrystalsIntoTheStationThreeADay) {
    // The station may hold crystals of its own, so the payments are checked as differences from
    // here.
    const int premium = mm.Premium, gained = mm.AllTimePremiumGained;
    Draw();
    ReachTheGoals();
    EXPECT_TRUE(deck.CanTap("row-1/claim"));
    deck.Tap("row-1/claim");
    EXPECT_EQ(mm.Premium, premium + 15);
    EXPECT_EQ(mm.AllTimePremiumGained, gained + 15);
    EXPECT_EQ(mm.missionsClaimedToday_SummerEvent, 1);
    EXPECT_EQ(mm.missionVariables_SummerEvent[timeInEvent], BD(0));
    EXPECT_FALSE(deck.Shows("row-1")) << "a claimed row goes";
    EXPECT_THAT(Drawn(), testing::ElementsAre(replyToReviews, getOfflineIncome));
    // The rows keep their names when one goes: getOfflineIncome is now second in the list, but its
    // button is still under row-2. Claiming the middle, the last and then the first row shows that
    // each button still finds its own mission.
    deck.Tap("row-2/claim");
    deck.Tap("row-0/claim");
    EXPECT_EQ(mm.Premium, premium + 45);
    EXPECT_EQ(mm.missionsClaimedToday_SummerEvent, 3);
    EXPECT_EQ(deck.Text("claimed"), "Claimed today: 3 of 3. Missions pay again after the daily reset.");

    // With all three claimed, the next look draws three more; at their goals, they pay nothing today.
    Draw();
    ASSERT_EQ(missions->currentMissions().size(), 3u);
    ReachTheGoals();
    EXPECT_TRUE(deck.CanTap("row-0/claim"));
    deck.Tap("row-0/claim");
    // The same refusal by a direct call, for another mission: the day's limit holds in
    // ClaimMission itself, while the button can still be tapped at the goal.
    missions->ClaimMission(2);
    EXPECT_EQ(mm.Premium, premium + 45);
    EXPECT_EQ(mm.AllTimePremiumGained, gained + 45);
    EXPECT_EQ(mm.missionsClaimedToday_SummerEvent, 3);
    EXPECT_EQ(missions->currentMissions().size(), 3u) << "a fourth stays where it is";
    EXPECT_TRUE(deck.Shows("row-0"));
}

TEST_F(Missions, AClaimShortOfItsGoalPaysNothingWhateverAsksForIt) {
    const int premium = mm.Premium;
    Draw();
    // One short of the goal of 25. The direct calls below try that mission, then the places just
    // past the last one and just before the first, and all three are ignored.
    missions->UpdateMissionProgress(replyToReviews, 24, true);
    EXPECT_FALSE(deck.CanTap("row-0/claim"));
    missions->ClaimMission(0);
    missions->ClaimMission(3);
    missions->ClaimMission(-1);
    EXPECT_EQ(mm.Premium, premium);
    EXPECT_EQ(mm.missionsClaimedToday_SummerEvent, 0);
    EXPECT_EQ(missions->currentMissions().size(), 3u);
    missions->UpdateMissionProgress(replyToReviews, 1, true);
    EXPECT_TRUE(deck.CanTap("row-0/claim")) << "at the goal exactly";
}

TEST_F(Missions, TheBadgeTellsOfAMissionAtItsGoalWhereverItIsAndWhateverIsLeftToClaim) {
    const struct {
        MissionType_SummerEvent done;
        BD goal;
    } cases[] = {{replyToReviews, 25}, {timeInEvent, 5400}, {getOfflineIncome, 18000}};
    for (const auto& c : cases) {
        mm.OI->CurrentTime += 24h;  // a day of its own, drawn afresh, as the rollover moves to it
        // The reset moves along with the clock, so it stays sixteen hours ahead.
        mm.DailyResetTime += 24h;
        Draw();
        EXPECT_FALSE(Badge());
        missions->UpdateMissionProgress(c.done, c.goal, false);
        EXPECT_TRUE(Badge()) << static_cast<int>(c.done);
        // The list's position is what ClaimMission takes, so it is looked up by kind: first,
        // second and third in turn. It is worked out before the call, which changes the list.
        const auto& drawn = missions->currentMissions();
        const auto at = std::ranges::find(drawn, c.done, &Missions_SummerEvent::Mission::missionType);
        missions->ClaimMission(static_cast<int>(at - drawn.begin()));
        EXPECT_FALSE(Badge()) << "claimed, and no other at its goal";
    }
    mm.missionsClaimedToday_SummerEvent = 3;
    // timeInEvent is still unclaimed from the last draw and stands at zero, so adding 5400 brings
    // it to its goal.
    missions->UpdateMissionProgress(timeInEvent, 5400, true);
    EXPECT_TRUE(Badge()) << "the day's claims aside";
}

// Aboard, by taps: the day that begins at the reset while the missions' panel is open.
TEST(CruiseMissions, TheDayBeginsOnceAtTheResetWithThePanelOpen) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(game.mm, MissionSteps);
    // Six seconds leave room to board, open the panel and run one more second before the reset;
    // the seven seconds after that carry the game past it.
    SleepUntil(game, game.mm.DailyResetTime - 6s);
    Cruise& cruise = Board(game);
    SummerEventState& state = cruise.state;
    game.Tap("bar/missions/open");
    ASSERT_TRUE(game.Shows("missions-menu/row-2"));
    // Rows drawn afresh are new nodes; the old ones are gone, whatever address the new ones take.
    const std::weak_ptr<Node> yesterdays = game.Find("missions-menu/row-0").weak_from_this();

    // Values other than zero, so that the reset can be seen to clear them, and the second before
    // it to leave them alone.
    state.missionsClaimedToday_SummerEvent = 2;
    state.currentRepliesThisDay = 4;
    game.Run(1s);
    EXPECT_FALSE(yesterdays.expired()) << "before the reset";
    EXPECT_EQ(state.missionsClaimedToday_SummerEvent, 2);

    game.Run(7s);
    EXPECT_TRUE(yesterdays.expired()) << "drawn afresh";
    const std::weak_ptr<Node> todays = game.Find("missions-menu/row-0").weak_from_this();
    EXPECT_TRUE(game.Shows("missions-menu/row-2"));
    EXPECT_EQ(state.missionsClaimedToday_SummerEvent, 0);
    EXPECT_EQ(state.currentRepliesThisDay, 0);
    EXPECT_EQ(game.Text("missions-menu/claimed"), "Claimed today: 0 of 3.");

    // The day stands until the next rollover.
    state.missionsClaimedToday_SummerEvent = 1;
    // Long enough for a second rollover to show if the day were begun again and again: the row's
    // node would be gone and the count back at zero.
    game.Run(8s);
    EXPECT_FALSE(todays.expired()) << "drawn once";
    EXPECT_EQ(state.missionsClaimedToday_SummerEvent, 1);
}

// The draw belongs to the visit and the count of claims to the day, so going ashore and back
// replaces the rows but leaves the count at 1.
TEST(CruiseMissions, EachVisitDrawsThreeAfresh) {
    TestGame game = TestGame::AtLevel(1, true);
    FinishTutorials(game.mm, MissionSteps);
    Board(game);
    game.Tap("bar/missions/open");
    game.Find("missions-menu/row-0").SetAlpha(0.5f);  // a mark that a row drawn afresh hasn't got
    game.mm.missionsClaimedToday_SummerEvent = 1;
    game.Back();
    GoAshore(game);
    Board(game);
    game.Tap("bar/missions/open");
    EXPECT_NE(game.Find("missions-menu/row-0").Alpha(), 0.5f);
    EXPECT_TRUE(game.Shows("missions-menu/row-2"));
    EXPECT_EQ(game.mm.missionsClaimedToday_SummerEvent, 1) << "the same day";
}

}  // namespace
}  // namespace orvak
