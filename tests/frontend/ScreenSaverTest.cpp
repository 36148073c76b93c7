// The screen is kept awake through the session bus's screen saver service while the game wants it and its window is in
// front. The service here is a fake on a bus of the test's own, so the desktop's own screen saver is never touched.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>

#include "frontend/ScreenSaverInhibitor.h"

namespace orvak {
namespace {

using testing::ElementsAre;

// Answers Inhibit with cookies from 7 on, and notes every call, as "inhibit 7" or "uninhibit 7".
class FakeScreenSaver : public QDBusVirtualObject {
public:
    std::vector<std::string> Calls;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != "org.freedesktop.ScreenSaver") return false;
        if (message.member() == "Inhibit") {
            Calls.push_back("inhibit " + std::to_string(next));
            connection.send(message.createReply(QVariant::fromValue(next++)));
            return true;
        }
        if (message.member() == "UnInhibit") {
            Calls.push_back("uninhibit " + std::to_string(message.arguments().value(0).toUInt()));
            connection.send(message.createReply());
            return true;
        }
        return false;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    uint next = 7;
};

class ScreenSaver : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        daemon.setProgram("dbus-daemon");
        daemon.setArguments(
            {"--session", "--nofork", "--nopidfile", "--print-address=1", "--address=unix:dir=" + folder.path()});
        daemon.start();
        ASSERT_TRUE(daemon.waitForStarted(5000)) << "dbus-daemon didn't start";
        ASSERT_TRUE(daemon.waitForReadyRead(5000)) << "dbus-daemon gave no address";
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();

        saverBus.emplace(QDBusConnection::connectToBus(address, "fake-screen-saver"));
        gameBus.emplace(QDBusConnection::connectToBus(address, "game"));
        ASSERT_TRUE(saverBus->isConnected() && gameBus->isConnected());
        ASSERT_TRUE(saverBus->registerService("org.freedesktop.ScreenSaver"));
        ASSERT_TRUE(saverBus->registerVirtualObject("/org/freedesktop/ScreenSaver", &saver));
    }
    void TearDown() override {
        inhibitor.reset();
        if (saverBus) QDBusConnection::disconnectFromBus("fake-screen-saver");
        if (gameBus) QDBusConnection::disconnectFromBus("game");
        daemon.kill();
        daemon.waitForFinished(5000);
    }

    // The fake's calls once it has had `count` of them, within five seconds.
    std::vector<std::string> CallsWhenThereAre(std::size_t count) {
        const QDeadlineTimer deadline(5000);
        while (saver.Calls.size() < count && !deadline.hasExpired()) QTest::qWait(10);
        QTest::qWait(50);  // and none after them
        return saver.Calls;
    }

    void Activate(QWindow& window) {
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QTemporaryDir folder;
    QProcess daemon;
    std::optional<QDBusConnection> saverBus, gameBus;
    FakeScreenSaver saver;
    std::vector<std::string> logged;
    std::optional<ScreenSaverInhibitor> inhibitor;
};

TEST_F(ScreenSaver, HeldOffWhileTheGameWantsItAndItsWindowIsInFront) {
    QWindow game, other;
    for (QWindow* window : {&game, &other}) {
        window->resize(200, 200);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    Activate(other);
    inhibitor.emplace(*gameBus, [this](std::string_view line) { logged.emplace_back(line); });
    inhibitor->Watch(game);

    inhibitor->SetWanted(true);
    EXPECT_THAT(CallsWhenThereAre(0), ElementsAre()) << "the window is behind another";
    Activate(game);
    EXPECT_THAT(CallsWhenThereAre(1), ElementsAre("inhibit 7"));
    EXPECT_TRUE(inhibitor->Holding());

    Activate(other);
    EXPECT_THAT(CallsWhenThereAre(2), ElementsAre("inhibit 7", "uninhibit 7"));
    Activate(game);
    EXPECT_THAT(CallsWhenThereAre(3), ElementsAre("inhibit 7", "uninhibit 7", "inhibit 8"));

    // The option, while the window stays in front.
    inhibitor->SetWanted(false);
    EXPECT_THAT(CallsWhenThereAre(4), ElementsAre("inhibit 7", "uninhibit 7", "inhibit 8", "uninhibit 8"));
    EXPECT_FALSE(inhibitor->Holding());
    inhibitor->SetWanted(true);
    EXPECT_THAT(CallsWhenThereAre(5), testing::Contains("inhibit 9"));

    // A window that goes away, as the game's does as it ends, holds nothing, however active it was.
    game.hide();
    EXPECT_EQ(CallsWhenThereAre(6).back(), "uninhibit 9");

    // Closing the game lets the screen sleep.
    game.show();
    Activate(game);
    EXPECT_EQ(CallsWhenThereAre(7).back(), "inhibit 10");
    inhibitor.reset();
    EXPECT_EQ(CallsWhenThereAre(8).back(), "uninhibit 10");
    EXPECT_THAT(logged, ElementsAre());
}

// A wish that is taken back before the service answers ends the hold that the answer brings.
TEST_F(ScreenSaver, AnAnswerThatComesTooLateIsGivenBack) {
    inhibitor.emplace(*gameBus, [this](std::string_view line) { logged.emplace_back(line); });
    inhibitor->SetInFront(true);
    inhibitor->SetWanted(true);
    inhibitor->SetWanted(false);
    EXPECT_THAT(CallsWhenThereAre(2), ElementsAre("inhibit 7", "uninhibit 7"));
    EXPECT_FALSE(inhibitor->Holding());
}

TEST_F(ScreenSaver, WithoutTheServiceTheLogSaysSoOnce) {
    ASSERT_TRUE(saverBus->unregisterService("org.freedesktop.ScreenSaver"));
    inhibitor.emplace(*gameBus, [this](std::string_view line) { logged.emplace_back(line); });
    inhibitor->SetInFront(true);
    for (const bool wanted : {true, false, true}) {
        inhibitor->SetWanted(wanted);
        QTest::qWait(200);
    }
    EXPECT_THAT(logged, ElementsAre(testing::StartsWith("The screen saver can't be held off")));
    EXPECT_FALSE(inhibitor->Holding());
}

}  // namespace
}  // namespace orvak
