#include "harness/ServerLink.h"
#include "kit/Theme.h"
#include "online/BackendCloud.h"
#include "online/Backups.h"
#include "online/CloudRecords.h"
#include "online/ConfirmSaveLoadPanel.h"
#include "save/SaveSystem.h"
#include "support/AgainstServer.h"
#include "support/Saves.h"

namespace orvak {
namespace {

constexpr Color Green = Color::Rgb(0x00FF00), Red = Color::Rgb(0xFF0000);

struct CloudSave : AgainstServer {
    void SetUp() override {
        AgainstServer::SetUp();
        game.SkipToLevel(21);
        SignIn(game, "ada@example.org");
    }
    // From the account panel in the settings.
    void Open(bool forSave) {
        if (!game.Shows("cloud-account")) {
            if (!game.Shows("settings")) game.Tap("main/settings");
            game.Tap("settings/cloud");
        }
        game.Tap(forSave ? "cloud-account/cloud/cloud-save" : "cloud-account/cloud/cloud-load");
        game.AwaitServer();
    }
    void Confirmed(std::string_view button) {
        game.Tap("confirm-cloud/confirm");
        game.Tap(button);
        game.AwaitServer();
    }
    std::string CloudLevel() {
        const std::optional<std::string> info = Stored(game, "saves", "save_info");
        return info ? ReadSaveInfo(*info)->PlayerLevel : "none";
    }
    const Label& Status() { return game.Find<Label>("confirm-cloud/status"); }
    // The game's folder as a copy taken now would hold it, on a machine of its own.
    FakePlatform CopyOfFolder() {
        game.Run(1s);
        EXPECT_EQ(mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
        FakePlatform copy = Machine();
        copy.Files = game.platform.Files;
        return copy;
    }
    // Launched from that copy, and signed in again.
    static void Launch(TestGame& older) {
        older.PassStartUp();
        SignIn(older, "ada@example.org");
    }
    static void SaveByItself(TestGame& played) {
        played.mm.AutoCloud = true;
        played.mm.Cloud->CheckAutoCloudCondition();
        played.Run(302s);
        played.AwaitServer();
        played.Run(0.1s);
    }

    TestGame game{Machine()};
    MM& mm = game.mm;
};

TEST_F(CloudSave, OnlyATickedSaveIsSentAndItSaysSoInGreenForThreeSeconds) {
    // The account has no cloud save: opening the dialog puts this game there, and asks about nothing to overwrite.
    Open(true);
    EXPECT_EQ(CloudLevel(), "21");
    EXPECT_THAT(game.Text("confirm-cloud/question"), testing::StartsWith("This account had no cloud save"));
    EXPECT_EQ(game.Text("confirm-cloud/PlayerLevel"), "21");
    game.Run(3.1s);
    mm.PlayerLevel = 22;

    game.Tap("confirm-cloud/save");
    EXPECT_FALSE(game.platform.Online->Busy()) << "nothing was sent";
    EXPECT_EQ(CloudLevel(), "21");
    EXPECT_EQ(Status().Text(), "TAP THE GRAY BOX TO CONFIRM YOUR ACTION");

    Confirmed("confirm-cloud/save");
    EXPECT_EQ(CloudLevel(), "22");
    EXPECT_EQ(Status().Text(), "SUCCESS!");
    EXPECT_EQ(Status().Style().Ink, Green);
    EXPECT_FALSE(game.Find<Toggle>("confirm-cloud/confirm").IsOn());
    EXPECT_EQ(game.Text("confirm-cloud/PlayerLevel"), "22");
    EXPECT_FALSE(game.Shows("confirm-cloud/busy"));
    EXPECT_EQ(mm.CloudAccount, mm.Auth->session->UserId);

    game.Run(2.9s);
    EXPECT_EQ(Status().Text(), "SUCCESS!");
    game.Run(0.2s);
    EXPECT_EQ(Status().Text(), "TAP THE GRAY BOX TO CONFIRM YOUR ACTION");
    EXPECT_EQ(Status().Style().Ink, White);
}

TEST_F(CloudSave, ATickedLoadGivesTheCloudsGameAndClosesTheDialogAndTheSettings) {
    Store(game, "saves", "save_now", GameAtLevel(33));
    Store(game, "saves", "save_info", ToJson(SaveInfo{.Timestamp = "2026-03-14 - 12:00", .PlayerLevel = "33"}));
    game.Tap("main/settings");
    Open(false);
    EXPECT_EQ(game.Text("confirm-cloud/last-save"), "Last save: 2026-03-14 - 12:00");
    EXPECT_EQ(game.Text("confirm-cloud/PlayerLevel"), "33");
    EXPECT_FALSE(game.Shows("confirm-cloud/save"));

    game.Tap("confirm-cloud/load");
    game.AwaitServer();
    EXPECT_EQ(mm.PlayerLevel, 21) << "no tick, no load";

    Confirmed("confirm-cloud/load");
    EXPECT_EQ(mm.PlayerLevel, 33);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 33) << "on the device as it lands, before any Continue";
    EXPECT_TRUE(game.Shows("save-success"));
    EXPECT_FALSE(game.Shows("confirm-cloud"));
    EXPECT_FALSE(game.Shows("cloud-account"));
    EXPECT_FALSE(game.Shows("settings"));
    EXPECT_EQ(mm.CloudAccount, mm.Auth->session->UserId);
}

TEST_F(CloudSave, ACloudSaveThatIsMissingOrUnreadableLeavesTheGameAsItWas) {
    Store(game, "saves", "save_info", ToJson(SaveInfo{.PlayerLevel = "33"}));
    Open(false);
    // Production waits, and the game is compared as a save would keep it.
    mm.SS->pastLoadingScreen = false;
    const std::string before = EncodeDocument(mm.State()).Json;
    for (const std::string& bad : {std::string(), std::string(R"({"K0":{"a":)"), std::string("[1,2]")}) {
        if (!bad.empty()) Store(game, "saves", "save_now", bad);
        Confirmed("confirm-cloud/load");
        EXPECT_EQ(Status().Text(), "UNABLE TO LOAD") << bad;
        EXPECT_EQ(Status().Style().Ink, Red);
        EXPECT_TRUE(game.Find<Toggle>("confirm-cloud/confirm").IsOn()) << "a failure keeps the tick";
        EXPECT_EQ(EncodeDocument(mm.State()).Json, before) << bad;
        EXPECT_TRUE(game.Shows("confirm-cloud"));
        game.Tap("confirm-cloud/confirm");
    }
    EXPECT_EQ(mm.CloudAccount, "");
}

TEST_F(CloudSave, AServerThatDiesFailsTheSaveButNotTheGameAndOneRestartedTakesTheNext) {
    Open(true);
    server.Kill();
    mm.PlayerLevel = 24;
    Confirmed("confirm-cloud/save");
    EXPECT_EQ(Status().Text(), "UNABLE TO SAVE");
    EXPECT_EQ(Status().Style().Ink, Red);
    EXPECT_FALSE(game.Shows("confirm-cloud/busy"));
    EXPECT_EQ(game.Text("confirm-cloud/PlayerLevel"), "21") << "the summary is the cloud's still";

    game.Run(1s);
    EXPECT_EQ(mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    EXPECT_EQ(LevelIn(game.platform, MainFile), 24);

    server.Restart();
    ASSERT_TRUE(server.Running()) << server.Trouble();
    game.Run(3s);
    EXPECT_TRUE(game.Find<Toggle>("confirm-cloud/confirm").IsOn()) << "a failure keeps the tick";
    game.Tap("confirm-cloud/save");
    game.AwaitServer();
    EXPECT_EQ(Status().Text(), "SUCCESS!");
    EXPECT_EQ(CloudLevel(), "24");
}

TEST_F(CloudSave, TheCountdownSavesEveryThreeHundredAndOneSecondsOnceTheAccountIsConfirmed) {
    Open(true);
    mm.AutoCloud = true;
    mm.Cloud->CheckAutoCloudCondition();
    EXPECT_EQ(game.Text("cloud-account/cloud/next-save"), "Next save in: 00:05:00");
    game.Run(1.02s);
    EXPECT_EQ(game.Text("cloud-account/cloud/next-save"), "Next save in: 00:04:59");

    mm.PlayerLevel = 26;
    game.Run(298.9s);
    game.AwaitServer();
    EXPECT_EQ(CloudLevel(), "21");
    game.Run(1.1s);
    game.AwaitServer();
    EXPECT_EQ(CloudLevel(), "26");
    EXPECT_EQ(game.Text("cloud-account/cloud/next-save"), "Next save in: 00:05:00");

    mm.AutoCloud = false;
    mm.Cloud->CheckAutoCloudCondition();
    EXPECT_EQ(game.Text("cloud-account/cloud/next-save"), "DISABLED");
}

// Another game signed in to an account that has a cloud save of its own: it writes nothing there by itself until the
// player has saved or loaded by hand.
TEST_F(CloudSave, AGameThatHasntConfirmedTheAccountsCloudSaveLeavesIt) {
    Open(true);
    game.mm.CloudBackups->OnCheckBackupStorage();
    game.AwaitServer();
    const std::optional<std::string> backup = Stored(game, "save_backups", "save_extra");
    ASSERT_TRUE(backup);

    TestGame other(Machine());
    other.SkipToLevel(40);
    SignIn(other, "ada@example.org");
    other.mm.AutoCloud = true;
    other.mm.Cloud->CheckAutoCloudCondition();
    EXPECT_THAT(other.Text("cloud-account/cloud/next-save"), testing::StartsWith("Waiting"));
    other.Run(302s);
    other.mm.CloudBackups->OnCheckBackupStorage();
    other.AwaitServer();
    EXPECT_EQ(CloudLevel(), "21");
    EXPECT_EQ(Stored(other, "save_backups", "save_extra"), backup);

    other.mm.SaveLoad->initializeConfirmSaveLoadPanel(false);
    other.AwaitServer();
    other.Tap("confirm-cloud/confirm");
    other.Tap("confirm-cloud/load");
    other.AwaitServer();
    ASSERT_EQ(other.mm.PlayerLevel, 21);
    other.mm.PlayerLevel = 27;
    other.mm.AutoCloud = true;
    other.mm.Cloud->CheckAutoCloudCondition();
    other.Run(302s);
    other.AwaitServer();
    EXPECT_EQ(CloudLevel(), "27");
}

// The game stops while its automatic save is out: the server stores it, and the next launch, which never had the
// answer, finds its own save there and goes on writing over it without asking.
TEST_F(CloudSave, ASaveStillOutWhenTheGameStopsIsFoundByTheNextLaunch) {
    Open(true);
    mm.PlayerLevel = 28;
    mm.SaveLoad->OnCloudSaveClick(true);
    ASSERT_TRUE(game.platform.Online->Busy());
    TestGame again = game.Restart();
    again.platform.Online->Settle(5s);
    again.PassStartUp();
    SignIn(again, "ada@example.org");
    const auto level = [&again] { return ReadSaveInfo(*Stored(again, "saves", "save_info"))->PlayerLevel; };
    ASSERT_EQ(level(), "28");
    ASSERT_EQ(again.mm.PlayerLevel, 28);
    again.mm.PlayerLevel = 29;
    SaveByItself(again);
    EXPECT_EQ(level(), "29");
    EXPECT_FALSE(again.Shows("confirm-cloud"));
}

// A save by hand and the countdown's in the same moment would both go over one version, and the second be refused as
// if another game had saved: the second waits for the first, and neither asks.
TEST_F(CloudSave, TwoSavesAtOnceGoOneAfterTheOtherAndNeitherAsks) {
    Open(true);
    mm.PlayerLevel = 27;
    game.Tap("confirm-cloud/confirm");
    game.Tap("confirm-cloud/save");
    mm.SaveLoad->OnCloudSaveClick(true);
    for (int answered = 0; answered < 3; ++answered) {
        game.AwaitServer();
        game.Run(0.1s);
    }
    EXPECT_EQ(CloudLevel(), "27");
    EXPECT_EQ(game.Text("confirm-cloud/title"), "CONFIRM SAVE");
    EXPECT_EQ(Status().Text(), "SUCCESS!");
}

// The sign-in's follow-up goes on past a summary that can't be read: the first post is made and the automatic save
// turned on, which still writes nothing over a cloud game that this one has never seen.
TEST_F(CloudSave, ASignInWhoseSummaryCantBeReadStillMakesTheFirstPostAndTurnsOnTheAutomaticSave) {
    Store(game, "saves", "save_info", "{garbled");
    TestGame other(Machine());
    other.SkipToLevel(30);
    other.Tap("main/settings");
    other.Tap("settings/cloud");
    other.Type("cloud-account/form/email", "ada@example.org");
    other.Type("cloud-account/form/password", "correct horse");
    other.Tap("cloud-account/form/submit");
    for (int answered = 0; answered < 8; ++answered) {
        other.AwaitServer();
        other.Run(0.1s);
    }
    ASSERT_TRUE(other.mm.Auth->session);
    EXPECT_TRUE(other.mm.AutoCloud);
    EXPECT_TRUE(other.mm.InitialScorePost) << "the first post was made";
    SaveByItself(other);
    EXPECT_EQ(Stored(game, "saves", "save_info"), "{garbled");
}

// A copy of the folder taken at level 21, the cloud having been saved at level 30 since: the copy's automatic save
// finds the cloud's summary moved on, stops, and asks; the cloud keeps level 30 until the player chooses.
TEST_F(CloudSave, AnOlderCopyOfTheGameStopsItsAutomaticSaveAndAsksWhichGameToKeep) {
    Open(true);
    TestGame older(CopyOfFolder());
    Launch(older);
    ASSERT_EQ(older.mm.PlayerLevel, 21);
    mm.PlayerLevel = 30;
    Confirmed("confirm-cloud/save");
    ASSERT_EQ(CloudLevel(), "30");

    SaveByItself(older);
    EXPECT_EQ(CloudLevel(), "30");
    EXPECT_TRUE(older.Shows("confirm-cloud"));
    EXPECT_EQ(older.Text("confirm-cloud/title"), "WHICH GAME?");
    EXPECT_EQ(older.Text("confirm-cloud/PlayerLevel"), "30") << "the cloud's game";
    EXPECT_THAT(older.Text("confirm-cloud/last-save"),
                testing::MatchesRegex("Last save: [A-Z][a-z]{2}-[0-9]{2}-20[0-9]{2} - [0-9]{2}:[0-9]{2}"));
    EXPECT_TRUE(older.Shows("confirm-cloud/save") && older.Shows("confirm-cloud/load"));
    EXPECT_THAT(older.Text("cloud-account/cloud/next-save"), testing::StartsWith("Stopped"));
    older.Tap("confirm-cloud/cancel");
    older.Run(302s);
    older.AwaitServer();
    EXPECT_EQ(CloudLevel(), "30") << "stopped, it asks before it writes again";

    // Keeping the cloud's game loads it, and the automatic save goes on from there.
    older.mm.SaveLoad->AskWhichGame();
    older.AwaitServer();
    older.Tap("confirm-cloud/confirm");
    older.Tap("confirm-cloud/load");
    older.AwaitServer();
    ASSERT_EQ(older.mm.PlayerLevel, 30);
    EXPECT_FALSE(older.Shows("confirm-cloud")) << "the choice closes the dialog";
    EXPECT_THAT(older.Text("save-success/text"), testing::StartsWith("Loaded the cloud's game"));
    older.mm.PlayerLevel = 31;
    SaveByItself(older);
    EXPECT_EQ(CloudLevel(), "31");
}

// By hand the same: the player was shown the cloud's summary, but this game's claim is its own last save there.
TEST_F(CloudSave, ASaveByHandOverANewerCloudGameAsksWhichToKeepAndKeepsTheOneChosen) {
    Open(true);
    TestGame older(CopyOfFolder());
    Launch(older);
    mm.PlayerLevel = 30;
    Confirmed("confirm-cloud/save");

    older.mm.PlayerLevel = 22;
    older.mm.SaveLoad->initializeConfirmSaveLoadPanel(true);
    older.AwaitServer();
    older.Tap("confirm-cloud/confirm");
    older.Tap("confirm-cloud/save");
    older.AwaitServer();
    EXPECT_EQ(CloudLevel(), "30");
    EXPECT_EQ(older.Text("confirm-cloud/title"), "WHICH GAME?");
    EXPECT_FALSE(older.Find<Toggle>("confirm-cloud/confirm").IsOn()) << "the choice is ticked afresh";

    older.Tap("confirm-cloud/confirm");
    older.Tap("confirm-cloud/save");
    older.AwaitServer();
    EXPECT_EQ(CloudLevel(), "22");
    EXPECT_FALSE(older.Shows("confirm-cloud")) << "the choice closes the dialog";
    EXPECT_TRUE(older.Shows("main/save-news/save-success")) << "on the main screen, where the notice stands";
    EXPECT_THAT(older.Text("main/save-news/save-success/text"), testing::StartsWith("Kept the game you are playing"));
    // Now the first game is the one behind, and its automatic save asks in its turn.
    SaveByItself(game);
    EXPECT_EQ(CloudLevel(), "22");
    EXPECT_EQ(game.Text("confirm-cloud/title"), "WHICH GAME?");
}

// The server stores the save, but its answer comes after the game's time-out: the game says that the save may be in
// the cloud, and the next read of the summary finds it there, so the save after goes over it without asking.
TEST_F(CloudSave, ASaveWhoseAnswerCameTooLateMayHaveSavedAndTheNextReadSettlesIt) {
    Open(true);
    auto& link = static_cast<ServerLink&>(*game.platform.Online);
    mm.PlayerLevel = 23;
    link.AnswerLate(1);
    Confirmed("confirm-cloud/save");
    EXPECT_EQ(Status().Text(), "NO CLEAR ANSWER: IT MAY HAVE SAVED");
    EXPECT_EQ(Status().Style().Ink, theme::Notice);
    EXPECT_EQ(CloudLevel(), "23") << "the server has it";

    // The automatic save reads the summary first, finds its own save there, and writes over it.
    mm.PlayerLevel = 24;
    SaveByItself(game);
    EXPECT_EQ(CloudLevel(), "24");
    EXPECT_NE(game.Text("confirm-cloud/title"), "WHICH GAME?");
    EXPECT_THAT(game.Text("cloud-account/cloud/next-save"), testing::StartsWith("Next save in"));

    // Opening the dialog reads the summary too, and says what it found.
    mm.PlayerLevel = 25;
    link.AnswerLate(1);
    game.Tap("confirm-cloud/confirm");
    game.Tap("confirm-cloud/save");
    game.AwaitServer();
    game.Tap("confirm-cloud/cancel");
    Open(true);
    EXPECT_EQ(Status().Text(), "THE LAST SAVE REACHED THE CLOUD");
    EXPECT_EQ(Status().Style().Ink, Green);
    EXPECT_EQ(game.Text("confirm-cloud/PlayerLevel"), "25");
}

// The server stores the save, and the answer is spoiled on its way back. Each is told as a save that may be in the
// cloud, and the next save finds it there, this game's own, and goes over it without asking.
TEST_F(CloudSave, ASaveWhoseAnswerWasSpoiledMayHaveSavedAndTheNextSaveTakesItAsItsOwn) {
    using Spoil = ServerLink::Spoil;
    Open(true);
    auto& link = static_cast<ServerLink&>(*game.platform.Online);
    int level = 21;
    for (const Spoil how : {Spoil::CutShort, Spoil::Garbage, Spoil::ProxyError, Spoil::ResetAfterSending}) {
        const int spoiled = static_cast<int>(how);
        mm.PlayerLevel = ++level;
        link.SpoilAnswers(how, 1);
        Confirmed("confirm-cloud/save");
        EXPECT_EQ(Status().Text(), "NO CLEAR ANSWER: IT MAY HAVE SAVED") << spoiled;
        EXPECT_FALSE(game.Shows("cloud-account/cloud/save-failed")) << spoiled;
        EXPECT_EQ(CloudLevel(), std::to_string(level)) << spoiled << ": the server has it";

        mm.PlayerLevel = ++level;
        SaveByItself(game);
        EXPECT_EQ(CloudLevel(), std::to_string(level)) << spoiled;
        EXPECT_EQ(game.Text("confirm-cloud/title"), "CONFIRM SAVE") << spoiled << ": no question";
        EXPECT_THAT(game.Text("cloud-account/cloud/next-save"), testing::StartsWith("Next save in")) << spoiled;
    }
}

// A game loaded from a slot is no other game: the cloud save's claim stays the one this game had, also across a
// restart, and the automatic save goes on without asking which game to keep.
TEST_F(CloudSave, AGameLoadedFromASlotKeepsTheCloudSaveAsItsOwn) {
    Open(true);
    game.Tap("confirm-cloud/cancel");
    game.Tap("cloud-account/close");
    game.Tap("settings/slots");
    game.AwaitServer();
    game.Run(0.1s);
    game.Tap("save-slots/cloud/cloud-1/save");
    game.Tap("overwrite-cloud-slot/yes");
    game.AwaitServer();
    game.Run(0.1s);
    mm.PlayerLevel = 25;
    mm.Cloud->Run(mm.Cloud->CloudSave(BackendCloud::SaveBy::Hand));
    game.AwaitServer();
    ASSERT_EQ(CloudLevel(), "25");

    game.Tap("save-slots/cloud/cloud-1/load");
    game.Tap("load-cloud-slot/yes");
    ASSERT_EQ(mm.PlayerLevel, 21);
    game.Run(2s);
    SaveByItself(game);
    EXPECT_EQ(CloudLevel(), "21");
    EXPECT_FALSE(game.Shows("confirm-cloud"));

    TestGame again = game.Restart();
    again.PassStartUp();
    SignIn(again, "ada@example.org");
    again.mm.PlayerLevel = 26;
    SaveByItself(again);
    EXPECT_EQ(ReadSaveInfo(*Stored(again, "saves", "save_info"))->PlayerLevel, "26");
    EXPECT_FALSE(again.Shows("confirm-cloud"));
}

}  // namespace
}  // namespace orvak
