#include <csignal>

#include <QGuiApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>

#include "frontend/Desktop.h"

namespace orvak {
namespace {

using testing::HasSubstr;

constexpr int Patience = 30'000;

class DesktopTest : public testing::Test {
protected:
    // The real program, with the same folders as `platform`.
    void Launch(QProcess& process) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        process.setProcessEnvironment(environment);
        process.start(ORVAK_PROGRAM, QStringList());
    }
    bool LogComesToHold(const char* words, int times) {
        return QTest::qWaitFor(
            [&] {
                const auto log = platform.ReadFile("orvak.log");
                return log && QByteArray::fromStdString(*log).count(words) == times;
            },
            Patience);
    }

    QTemporaryDir home;
    const QString data = home.filePath("data/orvak"), config = home.filePath("config/orvak");
    DesktopPlatform platform{{data, config}};
};

TEST_F(DesktopTest, FilesAreReplacedWholeAndMissingDiffersFromUnreadable) {
    EXPECT_TRUE(platform.ReadFile("save").Failure().Missing);
    EXPECT_FALSE(platform.FileExists("save"));

    const std::string content("a\0\r\n", 4);
    ASSERT_TRUE(platform.WriteFile("save", "something longer"));
    ASSERT_TRUE(platform.WriteFile("save", content));
    EXPECT_EQ(*platform.ReadFile("save"), content);
    EXPECT_EQ(QDir(data).entryList(QDir::Files), QStringList{"save"});

    QDir(data).mkdir("folder");
    EXPECT_FALSE(platform.ReadFile("folder").Failure().Missing);
    EXPECT_FALSE(platform.WriteFile("folder", "x"));

    for (const std::string& name :
         {std::string("../out"), std::string("folder/in"), std::string(), home.filePath("out").toStdString()}) {
        EXPECT_FALSE(platform.WriteFile(name, "x")) << name;
    }
    EXPECT_FALSE(platform.ReadFile("../orvak/save"));
}

TEST_F(DesktopTest, SettingsComeFromTheIniFile) {
    EXPECT_EQ(platform.Setting("links/help", "none"), "none");
    ASSERT_TRUE(FileStore(config).Write("settings.ini", "[links]\nhelp = https://example.org/?a=1,2\nblank =\n"));
    EXPECT_EQ(platform.Setting("links/help", "none"), "https://example.org/?a=1,2");
    EXPECT_EQ(platform.Setting("links/blank", "none"), "");
}

TEST_F(DesktopTest, OnlyASuccessfulReplyOverASafeLineIsABody) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
            const QByteArray request = socket->readAll();
            if (request.contains("/silent")) return;
            socket->write(request.toLower().contains("x-key: k") && request.contains("/time")
                              ? "HTTP/1.0 200 OK\r\n\r\nnoon"
                              : "HTTP/1.0 404 No\r\n\r\nsorry");
            socket->disconnectFromHost();
        });
    });
    const auto get = [&](const std::string& host, const std::string& path, Seconds timeout = 20s) {
        std::string outcome;
        platform.HttpGet(
            {host + ':' + std::to_string(server.serverPort()) + path, {{"X-Key", "k"}}, timeout},
            [&](Result<std::string> reply) { outcome = reply ? *reply : "failed: " + reply.Failure().Message; });
        EXPECT_EQ(outcome, "") << "the answer must come between frames";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !outcome.empty(); }, Patience));
        return outcome;
    };
    EXPECT_EQ(get("http://127.0.0.1", "/time"), "noon");
    EXPECT_EQ(get("http://127.0.0.1", "/other"), "failed: the server answered 404");
    EXPECT_THAT(get("http://127.0.0.1", "/silent", 0.1s), HasSubstr("too long"));
    EXPECT_THAT(get("https://127.0.0.1", "/time"), HasSubstr("failed: SSL"));
    EXPECT_THAT(get("http://example.invalid", "/time"), HasSubstr("must begin with https"));
}

TEST_F(DesktopTest, EveryWayOutRunsTheQuitHooks) {
    struct Leaver : Component {
        Leaver(Scene& scene, std::function<void()> leave) : Component(scene), Leave(std::move(leave)) {}
        void Frame(Seconds) override {
            if (++Frames == 3) Leave();
        }
        void Quitting() override { ++Quits; }

        std::function<void()> Leave;
        int Frames = 0, Quits = 0;
    };
    const std::function<void()> waysOut[] = {
        [&] { platform.Quit(); },
        [] { std::raise(SIGINT); },
        [] { QTimer::singleShot(0, [] { QGuiApplication::topLevelWindows().front()->close(); }); },
    };
    for (const auto& leave : waysOut) {
        Scene scene(platform);
        Leaver leaver(scene, leave);
        Play(scene, platform);
        EXPECT_EQ(leaver.Quits, 1);
        EXPECT_GE(leaver.Frames, 3);
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
}

TEST_F(DesktopTest, ASecondCopyIsTurnedAwayButACrashLocksNobodyOut) {
    QProcess first, second, third;
    Launch(first);
    ASSERT_TRUE(LogComesToHold("has started", 1));
    Launch(second);
    ASSERT_TRUE(second.waitForFinished(Patience));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("Orvak is already running."));
    EXPECT_FALSE(platform.Claim()) << "the lock is some seconds old by now, but its owner lives";

    first.kill();
    first.waitForFinished();
    Launch(third);
    ASSERT_TRUE(LogComesToHold("has started", 2));
    third.terminate();
    ASSERT_TRUE(third.waitForFinished(Patience));
    EXPECT_EQ(third.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_TRUE(LogComesToHold("has ended", 1));
}

}  // namespace
}  // namespace orvak
