/*
 * Puts the desktop platform through its work with real files, sockets, signals, windows and
 * processes. Most tests call one DesktopPlatform inside the test program, with its two folders in
 * a temporary home; others launch the real program with its XDG folders in that same home, so that
 * the test can read the log it writes and compete for its lock. What comes through Qt's event loop
 * is waited for up to a common limit. The default locale and the TLS configuration belong to the
 * whole process, so a test that changes one puts it back before it ends.
 */
#include <csignal>

#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>

#include "frontend/Desktop.h"
#include "frontend/WindowPlace.h"
#include "support/SelfSigned.h"

namespace orvak {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// In milliseconds, so thirty seconds. The waits end as soon as their condition holds, so a passing
// test doesn't pay for the high limit.
constexpr int Patience = 30'000;

class DesktopTest : public testing::Test {
protected:
    // The real program, with the same folders as `platform`.
    void Launch(QProcess& process, const QString& platform = {}) {
        // The rest of the environment is passed on, so the program finds the same display and
        // libraries as the test; an empty `platform` also leaves Qt's choice of screen as
        // inherited.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        process.setProcessEnvironment(environment);
        process.start(ORVAK_PROGRAM, QStringList());
    }
    // Counts over the whole log, because the launches of one test share it: the second program to
    // start is awaited as two times "has started". The count must match exactly, so asking for
    // fewer than are already there waits in vain. A log that can't be read yet just means another
    // look.
    bool LogComesToHold(const char* words, int times) {
        return QTest::qWaitFor(
            [&] {
                const auto log = platform.ReadFile("orvak.log");
                return log && QByteArray::fromStdString(*log).count(words) == times;
            },
            Patience);
    }

    // The order of these members matters: the paths are made from `home`, and `platform` from the
    // paths. Destruction runs the other way, so the platform is gone before the temporary folder
    // is deleted.
    QTemporaryDir home;
    const QString data = home.filePath("data/orvak"), config = home.filePath("config/orvak");
    DesktopPlatform platform{{data, config}};
};

TEST_F(DesktopTest, FilesAreReplacedWholeAndMissingDiffersFromUnreadable) {
    EXPECT_TRUE(platform.ReadFile("save").Failure().Missing);
    EXPECT_FALSE(platform.FileExists("save"));

    // The length is given because the text holds a null byte, at which the string would otherwise
    // end after one letter. The line ending checks that the bytes aren't translated on the way.
    const std::string content("a\0\r\n", 4);
    ASSERT_TRUE(platform.WriteFile("save", "something longer"));
    ASSERT_TRUE(platform.WriteFile("save", content));
    EXPECT_EQ(*platform.ReadFile("save"), content);
    // A draft left behind by either write would be listed here beside the file.
    EXPECT_EQ(QDir(data).entryList(QDir::Files), QStringList{"save"});

    // Something does stand under this name, but it can't be read as a file, so the failure must
    // not claim that it is missing.
    QDir(data).mkdir("folder");
    EXPECT_FALSE(platform.ReadFile("folder").Failure().Missing);
    EXPECT_FALSE(platform.WriteFile("folder", "x"));

    // Up out of the folder, down into one that exists, no name at all, and an absolute path: a
    // name must stay directly inside the data folder.
    for (const std::string& name :
         {std::string("../out"), std::string("folder/in"), std::string(), home.filePath("out").toStdString()}) {
        EXPECT_FALSE(platform.WriteFile(name, "x")) << name;
    }
    // This path leads back to the `save` written above, so the refusal comes from the form of the
    // name and not from a file that isn't there.
    EXPECT_FALSE(platform.ReadFile("../orvak/save"));
}

TEST_F(DesktopTest, AFileSaysWhenItWasWrittenOnTheDevicesClock) {
    EXPECT_FALSE(platform.FileWritten("save"));
    const DateTime before = platform.DeviceTime() - 1s;  // a file system may keep whole seconds
    ASSERT_TRUE(platform.WriteFile("save", "x"));
    // The time must fall between two readings of the device's clock, so one told in another time
    // zone than DeviceTime's would miss by hours.
    const std::optional<DateTime> written = platform.FileWritten("save");
    ASSERT_TRUE(written);
    EXPECT_GE(*written, before);
    EXPECT_LE(*written, platform.DeviceTime());
    EXPECT_FALSE(platform.FileWritten("../orvak/save"));
}

TEST_F(DesktopTest, SettingsComeFromTheIniFile) {
    EXPECT_EQ(platform.Setting("links/help", "none"), "none");
    // The file is written after a first lookup has already fallen back, so settings must not be
    // fixed at the first question. QSettings takes an unquoted comma for a list separator, yet the
    // address has to come back in one piece.
    ASSERT_TRUE(FileStore(config).Write("settings.ini", "[links]\nhelp = https://example.org/?a=1,2\nblank =\n"));
    EXPECT_EQ(platform.Setting("links/help", "none"), "https://example.org/?a=1,2");
    // A key that is there with nothing after it counts as set, so the fallback isn't used.
    EXPECT_EQ(platform.Setting("links/blank", "none"), "");
}

TEST_F(DesktopTest, TheDeviceNamesTheMonthsAndWritesDecimalsInItsLanguage) {
    // A QLocale made without arguments is a copy of the current default, kept here to be put back
    // before the checks.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const DeviceFacts german = platform.Device();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const DeviceFacts english = platform.Device();
    QLocale::setDefault(before);
    // The months count from 0, so 2 is March, whose German name also shows that letters beyond
    // ASCII arrive as UTF-8.
    EXPECT_EQ(german.MonthNames[2], "März");
    EXPECT_EQ(german.MonthNames[6], "Juli");
    EXPECT_EQ(german.DecimalMark, ",");
    EXPECT_EQ(english.MonthNames[0], "January");
    EXPECT_EQ(english.MonthNames[11], "December");
    EXPECT_EQ(english.DecimalMark, ".");
}

TEST_F(DesktopTest, TheWindowOpensWhereItWasLeft) {
    const QString file = platform.WindowFile();
    QWindow first;
    first.setGeometry(120, 90, 420, 700);
    KeepPlace(first, file);

    // A size unlike the saved one, so that the match below can only come from the file.
    QWindow again;
    again.resize(300, 300);
    PlaceAsBefore(again, file);
    EXPECT_EQ(again.geometry(), QRect(120, 90, 420, 700));

    // Left on a screen that has since gone, it opens where the system puts it.
    first.setGeometry(-90'000, -90'000, 420, 700);
    KeepPlace(first, file);
    QWindow lost;
    lost.resize(300, 300);
    PlaceAsBefore(lost, file);
    // Not even the saved size of 420 by 700 is taken over when the saved place is on no screen.
    EXPECT_EQ(lost.size(), QSize(300, 300));
    EXPECT_TRUE(QFile::exists(config + "/window.ini"));
    EXPECT_FALSE(QFile::exists(config + "/settings.ini")) << "the player's own settings are never written";
}

TEST_F(DesktopTest, AnAnswerOfAnyStatusComesBackFromAServerThatSettingsTrustAndOnlyOverHttps) {
    // The certificate is signed by nobody else, so the requests below succeed only because
    // settings.ini names it as the ca-file.
    const QSslConfiguration serving = SelfSigned();
    QDir().mkpath(config);
    QFile certificate(config + "/server.pem");
    ASSERT_TRUE(certificate.open(QIODevice::WriteOnly));
    certificate.write(serving.localCertificate().toPem());
    certificate.close();
    ASSERT_TRUE(FileStore(config).Write("settings.ini", "[server]\nca-file = " + certificate.fileName().toStdString()));

    QSslServer server;
    server.setSslConfiguration(serving);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray heard;
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // The socket pointer is captured by value, since the local variable is gone by the time
        // data arrives; `heard` outlives the handlers and is captured by reference.
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            const QByteArray request = socket->readAll();
            heard += request;
            // The connection stays open without a word, so that only the client's own time limit
            // can end the request.
            if (request.contains("/silent")) return;
            // Header names may be sent in any case, hence the lowered copy. The 200 needs both the
            // header and the path, so it shows that the header was carried over.
            socket->write(request.toLower().contains("x-key: k") && request.contains("/time")
                              ? "HTTP/1.0 200 OK\r\n\r\nnoon"
                              : "HTTP/1.0 404 No\r\n\r\nsorry");
            // The reply gives no length; in HTTP/1.0 the closing of the connection marks the end
            // of the body.
            socket->disconnectFromHost();
        });
    });
    // Sends one request and turns what comes back into a line of text: status and body for a
    // reply, whatever the status, or else the failure's message, with a mark if the request went
    // unanswered.
    const auto send = [&](HttpRequest request) {
        std::string outcome;
        platform.Send(std::move(request), [&](Result<HttpReply> reply) {
            const bool late = !reply && reply.Failure().Kind == Failing::Unanswered;
            outcome = reply  ? std::to_string(reply->Status) + " " + reply->Body
                      : late ? "unanswered: " + reply.Failure().Message
                             : "failed: " + reply.Failure().Message;
        });
        EXPECT_EQ(outcome, "") << "the answer must come between frames";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !outcome.empty(); }, Patience));
        return outcome;
    };
    const std::string address = "https://127.0.0.1:" + std::to_string(server.serverPort());
    EXPECT_EQ(send({.Method = "POST", .Url = address + "/time", .Headers = {{"X-Key", "k"}}, .Body = "{\"a\":1}"}),
              "200 noon");
    EXPECT_THAT(heard.toStdString(), AllOf(HasSubstr("POST /time"), HasSubstr("{\"a\":1}")));
    EXPECT_EQ(send({.Url = address + "/other"}), "404 sorry");
    // It may have been heard, so it fails as one that may have been carried out.
    EXPECT_THAT(send({.Url = address + "/silent", .Timeout = 0.1s}), HasSubstr("unanswered: no answer came in time"));
    // Emptied so that the last check sees only what the plain http request brings.
    heard.clear();
    EXPECT_THAT(send({.Url = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/time"}),
                HasSubstr("must begin with https"));
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(DesktopTest, OverHttpsOnlyAServerWhoseCertificateIsTrustedIsAsked) {
    const QSslConfiguration serving = SelfSigned();
    QByteArray heard;
    // Each on a port of its own, so that no connection is kept from one to the next.
    const auto get = [&] {
        QSslServer server;
        server.setSslConfiguration(serving);
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
                heard += socket->readAll();
                socket->write("HTTP/1.0 200 OK\r\n\r\nnoon");
                socket->disconnectFromHost();
            });
        });
        std::string outcome;
        platform.Send(
            {.Url = "https://127.0.0.1:" + std::to_string(server.serverPort()) + "/time"},
            [&](Result<HttpReply> reply) { outcome = reply ? reply->Body : "failed: " + reply.Failure().Message; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !outcome.empty(); }, Patience));
        return outcome;
    };
    // With the usual trust the handshake fails, and the request itself, with whatever it carries,
    // must not have been sent by then.
    EXPECT_THAT(get(), HasSubstr("self-signed"));
    EXPECT_TRUE(heard.isEmpty());

    // Here trust comes from Qt's default configuration and not from a ca-file in the settings.
    // That default holds for the whole process, so the usual one is set again for the tests that
    // follow.
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(serving.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(get(), "noon");
    QSslConfiguration::setDefaultConfiguration(usual);
    EXPECT_THAT(heard.toStdString(), HasSubstr("GET /time"));
}

// A ca-file that settings.ini names but that isn't there is told as such, not as the server's fault.
TEST_F(DesktopTest, ACertificateFileThatIsMissingIsToldAsMissing) {
    const QSslConfiguration serving = SelfSigned();
    QDir().mkpath(config);
    const std::string missing = (config + "/server.pem").toStdString();
    ASSERT_TRUE(FileStore(config).Write("settings.ini", "[server]\nca-file = " + missing + "\n"));
    // A listening server is there, so a refused connection can't be the reason for the failure.
    QSslServer server;
    server.setSslConfiguration(serving);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    std::string outcome;
    platform.Send({.Url = "https://127.0.0.1:" + std::to_string(server.serverPort()) + "/time"},
                  [&](Result<HttpReply> reply) { outcome = reply ? reply->Body : reply.Failure().Message; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcome.empty(); }, Patience));
    EXPECT_THAT(outcome, HasSubstr("the certificate file " + missing + " that settings.ini names is missing"));
}

TEST_F(DesktopTest, EveryWayOutRunsTheQuitHooks) {
    // Counts the frames and the calls of its quit hook, and leaves at the third frame. The test
    // for exactly 3 makes it leave once, even if more frames run before the loop has ended.
    struct Leaver : Component {
        Leaver(Scene& scene, std::function<void()> leave) : Component(scene), Leave(std::move(leave)) {}
        void Frame(Seconds) override {
            if (++Frames == 3) Leave();
        }
        void Quitting() override { ++Quits; }

        std::function<void()> Leave;
        int Frames = 0, Quits = 0;
    };
    // Leaving by the platform's own call, by a signal, and by closing the window. The zero timer
    // puts the closing off to the event loop, so that it doesn't happen in the middle of a frame.
    const std::function<void()> waysOut[] = {
        [&] { platform.Quit(); },
        [] { std::raise(SIGINT); },
        [] { QTimer::singleShot(0, [] { QGuiApplication::topLevelWindows().front()->close(); }); },
    };
    for (const auto& leave : waysOut) {
        Scene scene(platform);
        Leaver leaver(scene, leave);
        // Returns only once the way out has been taken; after that the hook must have run exactly
        // once, neither skipped nor repeated.
        Play(scene, platform);
        EXPECT_EQ(leaver.Quits, 1);
        EXPECT_GE(leaver.Frames, 3);
    }
    // Gives the signals their default effect again, so that Ctrl-C ends the test program as usual.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
}

// A kill between a write's draft and its rename leaves the draft; the next start clears the drafts of the text files,
// and nothing else.
TEST_F(DesktopTest, AStartClearsTheDraftsThatAKilledWriteLeft) {
    ASSERT_TRUE(platform.WriteFile("ORVAKDATA.text", "the game"));
    // Only the first two have both marks of a draft: the name of a text file and an ending of six
    // letters or digits. `toolong7` has eight and `damaged` seven, and notes.txt isn't one of the
    // game's text files.
    for (const char* name : {"ORVAKDATA.text.Ab3xZ9", "ORVAKBACKUP.text.000000", "notes.txt.abcdef",
                             "ORVAKDATA.text.toolong7", "ORVAKDATA.text.damaged"}) {
        ASSERT_TRUE(platform.WriteFile(name, "left"));
    }
    // Claiming the folder is the part of a start that clears the drafts.
    ASSERT_TRUE(platform.Claim());
    QStringList left = QDir(data).entryList(QDir::Files);
    left.removeAll("orvak.lock");
    left.removeAll("orvak.log");
    // Sorting goes by character code, so the capitals come before `notes`, as in the list below.
    left.sort();
    EXPECT_EQ(left,
              QStringList({"ORVAKDATA.text", "ORVAKDATA.text.damaged", "ORVAKDATA.text.toolong7", "notes.txt.abcdef"}));
    EXPECT_EQ(*platform.ReadFile("ORVAKDATA.text"), "the game");
}

TEST_F(DesktopTest, ASecondCopyIsTurnedAwayButACrashLocksNobodyOut) {
    QProcess first, second, third;
    // The first draws nowhere, so that the screen shows the second's window alone.
    Launch(first, "offscreen");
    // The first must be seen running before the second is launched, or the second might get the
    // lock.
    ASSERT_TRUE(LogComesToHold("has started", 1));
    Launch(second);
    // Started from a menu, the game has no terminal: the reason is shown in a window, for a few seconds. Its letters
    // are light on the dark ground. The screen is looked at until they show, or the second has gone: a loaded
    // machine takes its time to start a program and draw its window.
    auto lightOnScreen = [] {
        // Window 0 stands for the whole screen, so the second's window is found without knowing
        // its handle.
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        int light = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) light += qGray(screen.pixel(x, y)) > 160;
        return light;
    };
    int light = 0;
    // What the wait found is told by the light and the process, checked below.
    (void)QTest::qWaitFor(
        [&] {
            light = lightOnScreen();
            return light > 500 || second.state() == QProcess::NotRunning;
        },
        Patience);
    ASSERT_TRUE(second.waitForFinished(Patience));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("Orvak is already running."));
    EXPECT_GT(light, 500) << "no words were shown on the screen";
    EXPECT_FALSE(platform.Claim()) << "the lock is some seconds old by now, but its owner lives";

    // A kill can't be caught, so the first has no chance to tidy up, and the third meets whatever
    // a crash would leave.
    first.kill();
    first.waitForFinished();
    Launch(third);
    // Two starts, the first's and the third's: the copy turned away doesn't log one.
    ASSERT_TRUE(LogComesToHold("has started", 2));
    // On Unix this sends SIGTERM. The program must answer it by ending normally with 0, not by
    // dying of the signal.
    third.terminate();
    ASSERT_TRUE(third.waitForFinished(Patience));
    EXPECT_EQ(third.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(third.exitCode(), 0);
    // Only the third says so, as the first was killed.
    EXPECT_TRUE(LogComesToHold("has ended", 1));
}

// The real program on a disk that is full, a small one of its own in a mount namespace of the test's: it says that the
// disk is full, not only that it can't write to its folder.
TEST_F(DesktopTest, AFullDiskAtLaunchIsToldAsFull) {
    const QString disk = home.filePath("disk");
    QDir().mkpath(disk);
    // The data folder is made before dd fills the disk, so what fails is the program's writing.
    // Exit code 97 marks a refused mount, apart from the program's own 1. With exec the program
    // takes the shell's place, so the exit code and the error text read below are its own.
    const QString script = QString(
                               "mount -t tmpfs -o size=256k tmpfs '%1' || exit 97; mkdir -p '%1/data/orvak'; "
                               "dd if=/dev/zero of='%1/filling' bs=4096 2>/dev/null; exec '%2'")
                               .arg(disk, ORVAK_PROGRAM);
    QProcess full;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", disk + "/data");
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    full.setProcessEnvironment(environment);
    // Mapped to root in a user namespace, an ordinary user may mount; the mount is seen only
    // inside the namespace and goes with it.
    full.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", script});
    if (!full.waitForStarted(Patience)) GTEST_SKIP() << "no unshare here";
    ASSERT_TRUE(full.waitForFinished(Patience));
    const std::string said = full.readAllStandardError().toStdString();
    // A machine that forbids such namespaces or mounts says nothing about the program, so the test
    // is skipped there.
    if (full.exitCode() == 97 || said.starts_with("unshare:")) GTEST_SKIP() << "no mount namespace here: " << said;
    EXPECT_EQ(full.exitCode(), 1);
    EXPECT_THAT(said, AllOf(HasSubstr("The disk is full"), HasSubstr("can't write to its data folder")));
}

}  // namespace
}  // namespace orvak
