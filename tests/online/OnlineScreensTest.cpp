#include "online/BackendCloud.h"
#include "online/DataSlotHandler.h"
#include "support/AgainstServer.h"

// The cloud panel, its dialog, the cloud slots and the profile card as a player meets them, by taps, against a server
// of the game's own that is stopped and started again under them.

namespace orvak {
namespace {

constexpr std::string_view NoServerWords = "The server can't be reached.";

struct OnlineScreens : AgainstServer {
    void SetUp() override {
        AgainstServer::SetUp();
        game.SkipToLevel(21);
    }
    void OpenAccountPanel() {
        if (!game.Shows("settings")) game.Tap("main/settings");
        game.Tap("settings/cloud");
    }
    // From the account panel; the account has no cloud save yet, so this game's becomes it, and its own.
    void OpenDialog() {
        game.Tap("cloud-account/cloud/cloud-save");
        game.AwaitServer();
    }
    void OpenPlayerMenu() {
        while (game.Shows("settings") || game.Shows("player"))
            game.Tap(game.Shows("player") ? "player/close" : "settings/close");
        game.Tap("main/player");
        game.AwaitServer();
        game.Frame();
    }
    const Toggle& AutoCloud() { return game.Find<Toggle>("cloud-account/cloud/auto-cloud"); }

    TestGame game{Machine()};
    MM& mm = game.mm;
};

TEST_F(OnlineScreens, SigningInByTheFormTurnsTheAutoCloudSwitchOnWithTheCountdownItStarts) {
    OpenAccountPanel();
    EXPECT_FALSE(AutoCloud().IsOn());
    game.Tap("cloud-account/form/switch");
    game.Type("cloud-account/form/email", "ada@example.org");
    game.Type("cloud-account/form/password", "correct horse");
    game.Type("cloud-account/form/again", "correct horse");
    game.Tap("cloud-account/form/submit");
    game.AwaitServer();
    game.Frame();
    ASSERT_TRUE(mm.Auth->session);
    ASSERT_TRUE(mm.AutoCloud) << "the first sign-in of a game turns it on";
    EXPECT_TRUE(AutoCloud().IsOn()) << "drawn as the countdown runs, with the panel open";
    EXPECT_EQ(game.Text("cloud-account/cloud/next-save"), "Next save in: 00:05:00");

    game.Tap("cloud-account/cloud/auto-cloud");
    EXPECT_FALSE(AutoCloud().IsOn());
    EXPECT_EQ(game.Text("cloud-account/cloud/next-save"), "DISABLED");
}

// A sign-out that worked says so in the success colour. With no account Auto-cloud is off and can't be switched on,
// and through two of its five minutes nothing is saved or said to be; the next sign-in to the account takes it up.
TEST_F(OnlineScreens, ASignOutSaysItWorkedAndAutoCloudWaitsForTheNextSignIn) {
    OpenAccountPanel();
    game.Tap("cloud-account/form/switch");
    game.Type("cloud-account/form/email", "ada@example.org");
    game.Type("cloud-account/form/password", "correct horse");
    game.Type("cloud-account/form/again", "correct horse");
    game.Tap("cloud-account/form/submit");
    game.AwaitServer();
    game.Frame();
    ASSERT_TRUE(AutoCloud().IsOn());

    game.Tap("cloud-account/signed-in/sign-out");
    game.AwaitServer();
    game.Frame();
    EXPECT_EQ(game.Text("cloud-account/form/error"), "Signed out, here and on the server.");
    EXPECT_EQ(game.Find<Label>("cloud-account/form/error").Style().Ink, theme::Good);
    EXPECT_FALSE(AutoCloud().IsOn());
    EXPECT_FALSE(game.CanTap("cloud-account/cloud/auto-cloud"));
    EXPECT_EQ(game.Text("cloud-account/cloud/next-save"), "Sign in to save to the cloud automatically.");
    const std::size_t logged = game.platform.LogLines.size();
    game.Run(11min);
    game.AwaitServer();
    for (std::size_t line = logged; line < game.platform.LogLines.size(); ++line)
        EXPECT_THAT(game.platform.LogLines[line], testing::Not(testing::HasSubstr("Cloudsave")));
    EXPECT_FALSE(AutoCloud().IsOn());
    EXPECT_FALSE(game.Shows("cloud-account/cloud/save-failed"));
    EXPECT_EQ(game.Text("cloud-account/cloud/next-save"), "Sign in to save to the cloud automatically.");

    // A failed sign-in is still said in the danger colour.
    game.Type("cloud-account/form/password", "wrong horse!");
    game.Tap("cloud-account/form/submit");
    game.AwaitServer();
    game.Frame();
    EXPECT_EQ(game.Find<Label>("cloud-account/form/error").Style().Ink, theme::Danger);
    game.Type("cloud-account/form/password", "correct horse");
    game.Tap("cloud-account/form/submit");
    game.AwaitServer();
    game.Frame();
    ASSERT_TRUE(mm.Auth->session);
    EXPECT_TRUE(AutoCloud().IsOn());
    EXPECT_EQ(game.Text("cloud-account/cloud/next-save"), "Next save in: 00:05:00");
}

TEST_F(OnlineScreens, WithTheServerStoppedTheDialogAndThePanelSayWhyAndSayItUntilASaveGoesThrough) {
    SignIn(game, "ada@example.org");
    OpenAccountPanel();
    OpenDialog();
    EXPECT_FALSE(game.Shows("confirm-cloud/unread"));
    game.Tap("confirm-cloud/cancel");
    game.Tap("cloud-account/cloud/auto-cloud");
    ASSERT_TRUE(mm.Cloud->AutoCloudRunning());
    game.Run(3.5s);

    // The countdown's save fails with nobody looking at the dialog: the panel says so, and keeps saying it.
    server.Kill();
    game.Run(298s);
    game.AwaitServer();
    EXPECT_TRUE(game.Shows("cloud-account/cloud/save-failed"));
    game.Run(60s);
    EXPECT_TRUE(game.Shows("cloud-account/cloud/save-failed"));

    // The dialog's empty figures say why they are empty.
    OpenDialog();
    EXPECT_TRUE(game.Shows("confirm-cloud/unread"));
    EXPECT_THAT(game.Text("confirm-cloud/unread/why"), testing::StartsWith(NoServerWords));
    EXPECT_EQ(game.Text("confirm-cloud/PlayerLevel"), "");

    server.Restart();
    ASSERT_TRUE(server.Running()) << server.Trouble();
    game.Tap("confirm-cloud/confirm");
    game.Tap("confirm-cloud/save");
    game.AwaitServer();
    EXPECT_EQ(game.Text("confirm-cloud/status"), "SUCCESS!");
    EXPECT_FALSE(game.Shows("confirm-cloud/unread"));
    EXPECT_EQ(game.Text("confirm-cloud/PlayerLevel"), "21");
    EXPECT_FALSE(game.Shows("cloud-account/cloud/save-failed"));
}

// Opening the dialog on an account with no cloud save makes its first, whose success clears the tick: a tick made
// while that was out was lost, so the box can't be tapped until the cloud has been read.
TEST_F(OnlineScreens, TheBoxCantBeTickedWhileTheCloudIsReadSoNoTickIsLost) {
    SignIn(game, "ada@example.org");
    OpenAccountPanel();
    game.Tap("cloud-account/cloud/cloud-save");
    EXPECT_TRUE(game.Shows("confirm-cloud/busy"));
    EXPECT_FALSE(game.CanTap("confirm-cloud/confirm"));
    game.AwaitServer();
    ASSERT_FALSE(game.Shows("confirm-cloud/busy"));
    game.Tap("confirm-cloud/confirm");
    game.Frame();
    EXPECT_TRUE(game.Find<Toggle>("confirm-cloud/confirm").IsOn()) << "the first tap ticks it";
}

TEST_F(OnlineScreens, TheProfileCardSaysWhyItHasNoPercentage) {
    OpenPlayerMenu();
    EXPECT_EQ(game.Text("player/profile/percentile"), "");
    EXPECT_EQ(game.Text("player/profile/why"), "Sign in to your cloud account in the settings to be ranked.");

    SignIn(game, "ada@example.org");
    server.Kill();
    OpenPlayerMenu();
    EXPECT_EQ(game.Text("player/profile/percentile"), "");
    EXPECT_EQ(game.Text("player/profile/why"),
              "The server can't be reached. Check the connection, then try again. Your standing is read again when "
              "this menu opens.");

    server.Restart();
    ASSERT_TRUE(server.Running()) << server.Trouble();
    OpenPlayerMenu();
    EXPECT_EQ(game.Text("player/profile/percentile"), "Top 100%");
    EXPECT_FALSE(game.Shows("player/profile/why"));
}

TEST_F(OnlineScreens, ACloudSlotThatIsEmptyIsOfferedASaveAndAFilledOneAnOverwrite) {
    SignIn(game, "ada@example.org");
    game.Tap("main/settings");
    game.Tap("settings/slots");
    game.AwaitServer();
    game.Run(0.1s);  // the six reads are joined a frame after the last answer
    game.Tap("save-slots/cloud/cloud-2/save");
    EXPECT_EQ(game.Text("overwrite-cloud-slot/title"), "SAVE?");
    EXPECT_EQ(game.Text("overwrite-cloud-slot/yes"), "SAVE");
    game.Tap("overwrite-cloud-slot/yes");
    game.AwaitServer();
    game.Run(0.1s);
    ASSERT_FALSE(mm.CloudSlots->SlotDictionary[2].GUIData.Empty());

    game.Tap("save-slots/cloud/cloud-2/save");
    EXPECT_EQ(game.Text("overwrite-cloud-slot/title"), "OVERWRITE?");
    EXPECT_EQ(game.Text("overwrite-cloud-slot/yes"), "OVERWRITE");
    game.Tap("overwrite-cloud-slot/cancel");
    game.Tap("save-slots/cloud/cloud-3/save");
    EXPECT_EQ(game.Text("overwrite-cloud-slot/title"), "SAVE?");
}

// A device with a games service names its player on the card, "NA" while none is signed in; a desktop has no such
// service, and no line for it.
TEST(ProfileCard, TheGamesServicesLineIsThereWhereTheDeviceHasOneSignedInOrNot) {
    const struct {
        bool HasGames, SignedIn, Shown;
        std::string Line;
    } cases[] = {{false, false, false, ""}, {true, false, true, "GOOGLE USERNAME: NA"}, {true, true, true, ""}};
    for (const auto& [hasGames, signedIn, shown, line] : cases) {
        FakePlatform machine;
        machine.HasGames = hasGames;
        machine.Gaming.SignedIn = signedIn;
        TestGame game(machine);
        game.SkipToLevel(21);
        game.Tap("main/player");
        EXPECT_EQ(game.Shows("player/profile/name"), shown) << hasGames << signedIn;
        if (!line.empty()) {
            EXPECT_EQ(game.Text("player/profile/name"), line);
        }
    }
}

}  // namespace
}  // namespace orvak
