// The game's arithmetic at the top of every level's range: each level as high as the reader lets it be, or higher
// where the game has no last level, played for a minute by the monkey without an amount turning NaN or negative (and,
// under the sanitizers, without an overflow or a conversion out of range).

#include <gmock/gmock.h>

#include "bot/Monkey.h"
#include "bot/Session.h"
#include "harness/Saves.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveFiles.h"
#include "save/SaveSystem.h"
#include "save/document/Bindings.h"

namespace orvak {
namespace {

constexpr DateTime Saved{std::chrono::seconds(1'760'000'000)};

struct TopLevels {
    std::string_view Kind;
    int Unbounded;  // where a level has no last one
};

const TopLevels Cases[] = {
    {"AtTheReadersBound", int{document::MostLevel}},
    {"FiveTimesPastTheReadersBound", 100'000},
};

// The late game, with every level and count of a slot of its own, and every small number, at the top of its range.
GameState AtTheTop(const TopLevels& top) {
    GameState state = DecodeDocument(*Decipher(LateGameSave(Saved), DefaultPassPhrase), {})->State;
    const document::Bindings bindings(state);
    for (const document::Binding& field : bindings.InRecords) {
        if (field.How != document::Coding::Integer && field.How != document::Coding::Section) continue;
        const std::int64_t most = field.Bounds.Max;
        if (most == document::AnyValue.Max) continue;  // an identity, a selection, a countdown
        field.As<int>() = most == document::MostLevel ? top.Unbounded : static_cast<int>(most);
    }
    return state;
}

class LevelsAtTheTop : public testing::TestWithParam<TopLevels> {};

TEST_P(LevelsAtTheTop, PlayAMinuteWithEveryAmountSound) {
    std::unique_ptr<FakePlatform> machine = MachineFor(3, std::nullopt);
    machine->Clock = Saved;
    machine->Files[std::string(MainFile)] = LateGameSave(Saved);
    Session session(*machine);
    session.mm().State() = AtTheTop(GetParam());
    session.mm().SS->CheckEverythingOnLoad();

    Monkey monkey(session, 3, /*keepsItsGame=*/true, /*report=*/nullptr);
    EXPECT_TRUE(monkey.Play(60s));
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, LevelsAtTheTop, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Kind); });

}  // namespace
}  // namespace orvak
