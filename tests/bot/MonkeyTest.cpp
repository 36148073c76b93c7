#include <functional>

#include <gmock/gmock.h>

#include "bot/Monkey.h"
#include "bot/Session.h"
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

}  // namespace
}  // namespace orvak
