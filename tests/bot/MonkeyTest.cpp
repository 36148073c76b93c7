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

// The refit notice opens its button only once the player has signed for both of its points, and a damaged save can
// bring it up again at any time.
TEST(Monkey, FindsItsWayHomePastANoticeThatAsksToBeSigned) {
    GameState state = DecodeDocument(*Decipher(LateGameSave(Saved), DefaultPassPhrase), {})->State;
    state.popUpMainSeen = false;
    std::unique_ptr<FakePlatform> machine = MachineFor(5, std::nullopt);
    machine->Clock = Saved;
    machine->Files[std::string(MainFile)] = *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
    Session session(*machine);

    Monkey monkey(session, 5, /*keepsItsGame=*/true, /*report=*/nullptr);
    EXPECT_EQ(monkey.CheckWayHome(), "");
    EXPECT_TRUE(session.mm().popUpMainSeen);
}

}  // namespace
}  // namespace orvak
