#include <functional>
#include <memory>

#include <gmock/gmock.h>

#include "support/Saves.h"

// A save of the oldest generation reaches the game only through a reader, and the game ships one that reads nothing.
// These tests hand the start-up load a reader that delivers the members they give it.

namespace orvak {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view LegacyBytes = "the legacy file, whatever it holds";

class FakeLegacyReader final : public LegacyReader {
public:
    explicit FakeLegacyReader(int level) { Object.Members["PlayerLevelAmount"] = std::int32_t{level}; }

    Result<LegacyObject> Read(std::string_view bytes) const override {
        ++Reads;
        LastBytes = bytes;
        if (Fails) return Error{"not a stream this reader knows"};
        return Object;
    }

    LegacyObject Object{"SaveData", {}};
    bool Fails = false;
    mutable int Reads = 0;
    mutable std::string LastBytes;
};

// The main save at that level, as `change` leaves it.
std::string MainSave(int level, const std::function<void(GameState&)>& change = {}) {
    GameState state;
    state.IsNotNewPlayer = state.popUpMainSeen = state.popUpMain2Seen = state.popUpSingularitySeen = true;
    for (const TutorialRow& tutorial : Tutorials()) state.*tutorial.Flag = true;
    state.PlayerLevel = level;
    if (change) change(state);
    return *Encipher(EncodeDocument(state).Json, DefaultPassPhrase);
}

FakePlatform WithLegacyFile(std::optional<int> mainLevel) {
    FakePlatform machine;
    if (mainLevel) FileOf(machine, MainFile) = MainSave(*mainLevel);
    FileOf(machine, LegacyFile) = LegacyBytes;
    return machine;
}

// A start on the machine with the reader: the game is launched, brought back to a new game's state and loaded again,
// which is what a launch does.
void LoadWith(TestGame& game, std::shared_ptr<const LegacyReader> reader) {
    game.mm.State() = GameState{};
    game.mm.SS->LegacySaves = std::move(reader);
    game.mm.SS->LoadGame();
}

DecodedDocument MainFileOf(Platform& platform) {
    const GameState base;
    return SaveFiles(platform, base).Read(MainFile)->Document;
}

TEST(LegacySave, TheHigherLevelWinsAndTheFileIsRetiredOnce) {
    struct Case {
        int Main, Legacy, Kept;
    };
    for (const Case c : {Case{40, 41, 41}, Case{40, 40, 40}, Case{41, 40, 41}}) {
        SCOPED_TRACE(testing::Message() << c.Main << " against " << c.Legacy);
        TestGame game(WithLegacyFile(c.Main));
        auto reader = std::make_shared<FakeLegacyReader>(c.Legacy);
        LoadWith(game, reader);

        EXPECT_EQ(reader->LastBytes, LegacyBytes);
        EXPECT_EQ(game.mm.PlayerLevel, c.Kept);
        EXPECT_EQ(game.mm.LoadedFromOldSaveFile, c.Legacy > c.Main);
        EXPECT_TRUE(game.mm.v08208OldNewSaveCheck);
        EXPECT_FALSE(game.platform.FileExists(LegacyFile));
        EXPECT_EQ(FileOf(game.platform, RetiredLegacyFile), LegacyBytes);
        EXPECT_THAT(game.platform.LogLines, Contains(c.Legacy > c.Main ? " === Old Save File higher PL, Loaded |"
                                                                       : " === Main Save higher PL, Loaded |"));

        // The legacy game is on disk, marked, before the title has been passed; the main save is left for its autosave.
        const DecodedDocument written = MainFileOf(game.platform);
        EXPECT_EQ(written.State.PlayerLevel, c.Legacy > c.Main ? c.Legacy : c.Main);
        EXPECT_EQ(written.State.v08208OldNewSaveCheck, c.Legacy > c.Main);
        EXPECT_FALSE(game.mm.SS->pastLoadingScreen);

        LoadWith(game, reader);
        EXPECT_EQ(reader->Reads, 1);
    }
}

// The game that was written comes back whole at the next launch, past the repairs that launch makes to older saves.
TEST(LegacySave, TheTakenOverGameIsTheOneTheNextLaunchPlays) {
    TestGame game(WithLegacyFile(40));
    auto reader = std::make_shared<FakeLegacyReader>(41);
    reader->Object.Members["CMLevelAmount"] = std::int32_t{6};
    LoadWith(game, reader);

    TestGame again = game.Restart();
    again.PassStartUp();
    EXPECT_EQ(again.mm.PlayerLevel, 41);
    EXPECT_EQ(again.mm.GpMultiBoughtLvl, 6);
    EXPECT_TRUE(again.mm.LoadedFromOldSaveFile);
    EXPECT_TRUE(again.mm.SS->pastLoadingScreen);
}

TEST(LegacySave, AFileThatDoesntReadKeepsTheMainSaveAndStays) {
    const auto failing = std::make_shared<FakeLegacyReader>(41);
    failing->Fails = true;
    const auto otherClass = std::make_shared<FakeLegacyReader>(41);
    otherClass->Object.ClassName = "PlayerPrefs";
    const std::shared_ptr<const LegacyReader> readers[] = {std::make_shared<UnreadableLegacySave>(), failing,
                                                           otherClass};
    for (const auto& reader : readers) {
        TestGame game(WithLegacyFile(40));
        LoadWith(game, reader);
        EXPECT_EQ(game.mm.PlayerLevel, 40);
        EXPECT_FALSE(game.mm.v08208OldNewSaveCheck);
        EXPECT_FALSE(game.mm.LoadedFromOldSaveFile);
        EXPECT_EQ(FileOf(game.platform, LegacyFile), LegacyBytes);
        EXPECT_FALSE(game.platform.FileExists(RetiredLegacyFile));
        EXPECT_THAT(game.platform.LogLines, Contains(" === Old Save File corrupt, Main Save Loaded |"));
    }
}

TEST(LegacySave, AWriteThatFailsKeepsTheFileAndTheNextStartComparesAgain) {
    TestGame game(WithLegacyFile(40));
    const auto reader = std::make_shared<FakeLegacyReader>(41);
    game.platform.FailsToWrite = [](std::string_view name) { return name == MainFile; };
    LoadWith(game, reader);
    EXPECT_EQ(game.mm.PlayerLevel, 41);
    EXPECT_FALSE(game.mm.v08208OldNewSaveCheck);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 40);
    EXPECT_EQ(FileOf(game.platform, LegacyFile), LegacyBytes);

    game.platform.FailsToWrite = {};
    LoadWith(game, reader);
    EXPECT_EQ(reader->Reads, 2);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 41);
    EXPECT_FALSE(game.platform.FileExists(LegacyFile));
}

// A legacy file that can't be moved is copied; if even the copy fails, the load log says so in its own words, and
// the reason follows on a line of its own.
TEST(LegacySave, AFileThatCantBeMovedIsCopiedOrTheLogSaysItWasnt) {
    for (const bool copyFails : {false, true}) {
        SCOPED_TRACE(copyFails ? "the copy fails" : "the copy is written");
        TestGame game(WithLegacyFile(40));
        game.platform.FailsToRename = [](std::string_view name) { return name == LegacyFile; };
        if (copyFails) game.platform.FailsToWrite = [](std::string_view name) { return name == RetiredLegacyFile; };
        LoadWith(game, std::make_shared<FakeLegacyReader>(40));

        EXPECT_EQ(FileOf(game.platform, LegacyFile), LegacyBytes);
        EXPECT_EQ(game.platform.FileExists(RetiredLegacyFile), !copyFails);
        const std::string_view said = copyFails
                                          ? " === rename SaveDataFileEntry to SaveDataFileEntry_pre_v082 failed: |"
                                          : " === Cannot Delete SaveDataFileEntry.text |";
        EXPECT_THAT(game.platform.LogLines, Contains(said));
        if (copyFails) {
            EXPECT_THAT(game.platform.LogLines, Contains(HasSubstr("no space left on device")));
        }
    }
}

// A legacy file that can't be moved stays behind. Once the main save has been compared, or reset, it is passed by.
TEST(LegacySave, AFileThatStaysBehindIsPassedByOnceComparedOrReset) {
    TestGame game(WithLegacyFile(40));
    game.platform.FailsToRename = [](std::string_view name) { return name == LegacyFile; };
    const auto reader = std::make_shared<FakeLegacyReader>(40);
    LoadWith(game, reader);
    EXPECT_EQ(FileOf(game.platform, LegacyFile), LegacyBytes);
    EXPECT_EQ(FileOf(game.platform, RetiredLegacyFile), LegacyBytes);

    const std::function<void(GameState&)> marks[] = {
        [](GameState& s) { s.v08208OldNewSaveCheck = true; },
        [](GameState& s) { s.HardResetsDone = 1; },
    };
    for (const auto& mark : marks) {
        FileOf(game.platform, MainFile) = MainSave(40, mark);
        const auto winner = std::make_shared<FakeLegacyReader>(41);
        LoadWith(game, winner);
        EXPECT_EQ(winner->Reads, 0);
        EXPECT_EQ(game.mm.PlayerLevel, 40);
    }
}

TEST(LegacySave, WithNoOtherSaveTheLegacyGameIsTakenFromTheFileOrItsRetiredCopy) {
    TestGame game(WithLegacyFile(std::nullopt));
    const auto reader = std::make_shared<FakeLegacyReader>(41);
    LoadWith(game, reader);
    EXPECT_EQ(game.mm.PlayerLevel, 41);
    EXPECT_TRUE(game.mm.LoadedFromOldSaveFile && game.mm.v08208OldNewSaveCheck);
    EXPECT_EQ(FileOf(game.platform, RetiredLegacyFile), LegacyBytes);
    EXPECT_FALSE(game.platform.FileExists(LegacyFile));

    // Only the retired copy is left: it is read, and nothing is retired.
    game.platform.Files.erase(std::string(MainFile));
    reader->Object.Members["PlayerLevelAmount"] = std::int32_t{42};
    LoadWith(game, reader);
    EXPECT_EQ(game.mm.PlayerLevel, 42);
    EXPECT_EQ(FileOf(game.platform, RetiredLegacyFile), LegacyBytes);
    EXPECT_FALSE(game.platform.FileExists(LegacyFile));
    EXPECT_EQ(LevelIn(game.platform, MainFile), 42);
}

TEST(LegacySave, ATakeoverThatDoesntReadIsANewGameAndLeavesTheFile) {
    TestGame game(WithLegacyFile(std::nullopt));
    LoadWith(game, std::make_shared<UnreadableLegacySave>());
    EXPECT_EQ(game.mm.PlayerLevel, 0);
    EXPECT_EQ(game.mm.TimesNoSaveFound, 1);
    EXPECT_FALSE(game.mm.LoadedFromOldSaveFile);
    EXPECT_EQ(FileOf(game.platform, LegacyFile), LegacyBytes);
    EXPECT_FALSE(game.platform.FileExists(RetiredLegacyFile));
    EXPECT_FALSE(game.platform.FileExists(MainFile));
}

}  // namespace
}  // namespace orvak
