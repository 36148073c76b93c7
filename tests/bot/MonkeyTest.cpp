#include <fstream>
#include <functional>
#include <sstream>

#include <gmock/gmock.h>

#include "bot/Monkey.h"
#include "bot/Session.h"
#include "events/summer/Cruise.h"
#include "events/summer/Tutorial_SummerEvent.h"
#include "harness/Saves.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveFiles.h"

namespace orvak {
namespace {

constexpr DateTime Saved{std::chrono::seconds(1'760'000'000)};

// A panel in the way that Back doesn't close, as a damaged save can bring up at any time.
struct InTheWay {
    std::string_view Kind;
    std::function<void(GameState&)> Bring;
    bool GameState::*Done;  // set once the player is through it
};

const InTheWay Panels[] = {
    // Its button opens only once the player has signed for both of its points.
    {"TheRefitNotice", [](GameState& s) { s.popUpMainSeen = false; }, &GameState::popUpMainSeen},
    // A search that takes a moment, what it found, and the button that pays it.
    {"TheCrystalRefund",
     [](GameState& s) {
         s.v08207CrystalCostRefundCheck = false;
         s.S_Sci_Level = 1;
     },
     &GameState::v08207CrystalCostRefundCheck},
};

class MonkeyGoingHome : public testing::TestWithParam<InTheWay> {};

TEST_P(MonkeyGoingHome, GetsPastAPanelThatBackDoesNotClose) {
    GameState state = DecodeDocument(*Decipher(LateGameSave(Saved), DefaultPassPhrase), {})->State;
    GetParam().Bring(state);
    std::unique_ptr<FakePlatform> machine = MachineFor(5, std::nullopt);
    machine->Clock = Saved;
    machine->Files[std::string(MainFile)] = *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
    Session session(*machine);

    Monkey monkey(session, 5, /*keepsItsGame=*/true, /*report=*/nullptr);
    EXPECT_EQ(monkey.CheckWayHome(), "");
    EXPECT_TRUE(session.mm().*GetParam().Done);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyGoingHome, testing::ValuesIn(Panels),
                         [](const auto& info) { return std::string(info.param.Kind); });

// The save of twelve days of the bot's visits from the 2nd of July, seed 10, whose ship is at level 51 with every
// tutorial of the cruise done.
std::string CruiseSave() {
    std::ifstream file(ORVAK_SAVE_SEEDS "/summer-day12.text", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

using enum TutorialName_SummerEvent;

// A tutorial of the cruise brought to its message that waits for a button of the cruise: the chat box stays in reach
// then, but only that button goes on.
struct WaitingMessage {
    std::string_view Kind;
    TutorialName_SummerEvent Step;
    std::string_view Button;  // the one the message waits for
    bool AfterTheReset;       // the intro comes again once the cruise's own reset has sunk the ship
};

const WaitingMessage Waiting[] = {
    {"TheShipsPriceAfterTheCruisesReset", introTutorial, "deck/ship/ship-box/buy", true},
    {"TheRewardLane", reviewsTutorial, "bar/lane/open", false},
    {"TheSun", particleTutorial, "bar/sun/open", false},
    {"TheShop", upgradesTutorial, "bar/shop/open", false},
    {"TheReviews", replyTutorial, "bar/reviews/open", false},
};

class MonkeyGoingHomeFromTheCruise : public testing::TestWithParam<WaitingMessage> {};

TEST_P(MonkeyGoingHomeFromTheCruise, TapsTheButtonThatATutorialWaitsFor) {
    const WaitingMessage& waiting = GetParam();
    const std::string save = CruiseSave();
    ASSERT_FALSE(save.empty());
    const GameState saved = DecodeDocument(*Decipher(save, DefaultPassPhrase), {})->State;
    ASSERT_EQ(saved.mainUpgradeLevel_SummerEvent, 51);
    std::unique_ptr<FakePlatform> machine = MachineFor(5, std::nullopt);
    machine->Clock = saved.TimeOfSave + 15min;
    machine->Files[std::string(MainFile)] = save;
    Session session(*machine);
    Monkey monkey(session, 5, /*keepsItsGame=*/true, /*report=*/nullptr);
    ASSERT_EQ(monkey.CheckWayHome(), "");

    const auto board = [&session] {
        ASSERT_TRUE(session.Tap("main/event"));
        session.Pass(1.5s);
        ASSERT_TRUE(session.Aboard());
        if (session.CanTap("offline/collect")) session.Tap("offline/collect");
    };
    board();
    if (waiting.AfterTheReset) {
        ASSERT_TRUE(session.Tap("stats") && session.Tap("statistics/reset") && session.Tap("start-afresh/confirm"));
        session.Pass(1.5s);
        ASSERT_FALSE(session.Aboard());
        board();
    } else {
        Cruise& cruise = *session.Aboard();
        cruise.state.tutorialsCompleted_SummerEvent[waiting.Step] = false;
        cruise.Tutorial->CheckTutorial(waiting.Step, false, waiting.Step);
        session.Pass(Session::Step);
    }
    const Cruise& cruise = *session.Aboard();
    ASSERT_TRUE(cruise.Tutorial->tutorialOnGoing);
    for (int tap = 0; tap < 20 && session.CanTap("tutorial/continue"); ++tap) {
        session.Tap("tutorial/continue");
        session.Pass(2s);  // typed out
    }
    ASSERT_TRUE(cruise.Tutorial->tutorialOnGoing);
    ASSERT_TRUE(session.CanTap(waiting.Button)) << "lifted over the panel";
    ASSERT_TRUE(session.CanTap("tutorial/chat-box")) << "the chat box keeps its look, and does nothing";

    EXPECT_EQ(monkey.CheckWayHome(), "");
    EXPECT_TRUE(session.mm().tutorialsCompleted_SummerEvent[waiting.Step]);
    if (waiting.AfterTheReset) {
        EXPECT_EQ(session.mm().mainUpgradeLevel_SummerEvent, 1) << "built by the tap";
    }
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyGoingHomeFromTheCruise, testing::ValuesIn(Waiting),
                         [](const auto& info) { return std::string(info.param.Kind); });

}  // namespace
}  // namespace orvak
