// The whole game on the real disk, network and window.

#include <csignal>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/TimeText.h"
#include "frontend/Desktop.h"
#include "loop/OfflineIncome.h"
#include "support/Saves.h"
#include "support/SelfSigned.h"

namespace orvak {
namespace {

constexpr int Patience = 30'000;

class RealMachine : public testing::Test {
protected:
    // The driver's own platform only takes the passing time.
    struct Launched {
        explicit Launched(Platform& platform) : Whole(platform) {}

        Game Whole;
        MM& mm = Whole.GetMM();
        FakePlatform Unused;
        Driver Player{Unused, Whole.GetScene()};

        void PassStartUp() {
            mm.hasOpenedTheGame = true;
            Player.Run(2.05s);
            for (const char* path : {"news/continue", "warning/continue", "welcome/continue"}) {
                if (Player.CanTap(path)) Player.Tap(path);
            }
        }
    };

    // The files of the data folder with a copy set aside, as the game names them.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const QString& name : QDir(data).entryList({"*.damaged*"}, QDir::Files))
            names.push_back(name.toStdString());
        return names;
    }

    QTemporaryDir home;
    const QString data = home.filePath("data"), config = home.filePath("config");
    DesktopPlatform platform{{data, config}};
};

// While it lives, a write stops short at that size, as it does on a full disk.
class RoomOnDisk {
public:
    explicit RoomOnDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit small{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~RoomOnDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit usual{};
    const sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(RealMachine, AWriteThatStopsShortLeavesEveryFileAsItWas) {
    const std::string slot = SlotFile(1);
    const std::string_view files[] = {MainFile, BackupFile, Backup2File, OldBackupFile, OldBackup2File, slot};
    for (const std::string_view file : files)
        ASSERT_TRUE(platform.WriteFile(file, SaveAtLevel(10, platform.DeviceTime())));
    Launched game(platform);
    game.PassStartUp();
    SaveSystem& saves = *game.mm.SS;
    game.mm.PlayerLevel = 11;

    for (const rlim_t room : {0, 1, 4096, 10'000}) {
        {
            const RoomOnDisk full(room);
            saves.SaveGame(true);
            saves.CreateBackupSave();
            saves.CreateOldBackupSave();
            saves.SaveToSlot(1);
            saves.Run(saves.ImportSaveDataCoroutine(SaveAtLevel(12), 1s));
            game.Player.Run(3s);
        }
        for (const std::string_view file : files) EXPECT_EQ(LevelIn(platform, file), 10) << file << ", room " << room;
        // The six, and the main file's game kept by the save at the start: no draft is left behind.
        EXPECT_EQ(QDir(data).entryList(QDir::Files).size(), 7);
        EXPECT_EQ(LevelIn(platform, PreviousFile), 10) << "room " << room;
        EXPECT_EQ(game.mm.PlayerLevel, 11);
    }
    EXPECT_EQ(saves.SaveGame(false), SaveSystem::Outcome::Saved);
    EXPECT_EQ(LevelIn(platform, MainFile), 11);
}

// The files of a fake machine on the real disk, which is full for one of the writes.
class FillingDisk : public FakePlatform {
public:
    explicit FillingDisk(const QString& folder) : store(folder) {}

    int Writes = 0, FullAt = 0;
    rlim_t Room = 0;

    Result<std::string, FileError> ReadFile(std::string_view name) override { return store.Read(name); }
    Result<> WriteFile(std::string_view name, std::string_view content) override {
        if (++Writes != FullAt) return store.Write(name, content);
        const RoomOnDisk full(Room);
        return store.Write(name, content);
    }
    Result<> RenameFile(std::string_view from, std::string_view to) override { return store.Rename(from, to); }
    bool FileExists(std::string_view name) override { return store.Exists(name); }
    std::optional<std::uintmax_t> FileSize(std::string_view name) override { return store.Size(name); }

private:
    FileStore store;
};

TEST_F(RealMachine, WhicheverWriteFindsTheDiskFullTheOldGameOrTheNewOneLoads) {
    const std::pair<const char*, std::function<void(SaveSystem&)>> jobs[] = {
        {"save", [](SaveSystem& saves) { saves.SaveGame(true); }},
        {"rotation", [](SaveSystem& saves) { saves.CreateBackupSave(), saves.CreateOldBackupSave(); }},
        {"slot save", [](SaveSystem& saves) { saves.SaveToSlot(1); }},
        {"import", [](SaveSystem& saves) { saves.Run(saves.ImportSaveDataCoroutine(SaveAtLevel(12), 1s)); }},
    };
    const std::string slot = SlotFile(1);
    const std::string_view files[] = {MainFile, BackupFile, Backup2File, OldBackupFile, slot};

    // Nothing fits, or a part of the save does.
    for (const rlim_t room : {0, 4096}) {
        for (const auto& [name, job] : jobs) {
            // The first round counts the writes, and fails none.
            for (int full = 0, writes = 0; full <= writes; ++full) {
                SCOPED_TRACE(fmt::format("{}, write {} with room for {} bytes", name, full, room));
                const QTemporaryDir folder;
                FillingDisk disk(folder.path());
                for (const std::string_view file : files) ASSERT_TRUE(disk.WriteFile(file, SaveAtLevel(10)));
                Launched game(disk);
                game.PassStartUp();
                game.mm.PlayerLevel = 11;

                disk.Writes = 0;
                disk.FullAt = full;
                disk.Room = room;
                job(*game.mm.SS);
                game.Player.Run(3s);
                disk.FullAt = 0;
                if (full == 0) writes = disk.Writes;

                // A file cut short, under any name, would load as nothing.
                for (const QString& file : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) {
                    EXPECT_GE(LevelIn(disk, file.toStdString()), 10) << file.toStdString();
                }
                EXPECT_EQ(game.mm.PlayerLevel == 12, LevelIn(disk, MainFile) == 12);
                if (game.Player.Shows("news")) game.PassStartUp();
                game.mm.A_Amt() = 0;
                game.Player.Run(1s);
                EXPECT_GT(game.mm.A_Amt(), 0);
            }
        }
    }
}

TEST_F(RealMachine, KilledAtAnyMomentOfSavingTheMainFileLoads) {
    Launched game(platform);
    game.PassStartUp();

    // The kills are spread over the length of a save on this disk.
    const auto before = std::chrono::steady_clock::now();
    for (int save = 0; save < 10; ++save) game.mm.SS->SaveGame(true);
    const auto oneSave = (std::chrono::steady_clock::now() - before) / 10;
    RecordProperty("save-microseconds", std::to_string(oneSave / 1us));

    std::mt19937 dice(1);
    for (int round = 1; round <= 200; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(Patience / 1000);
            game.mm.PlayerLevel = round;
            game.mm.SS->SaveGame(true);
            close(saved[1]);
            for (;;) game.mm.SS->SaveGame(true);
        }

        // The clock starts once the child is in its loop.
        char nothing = 0;
        close(saved[1]);
        EXPECT_EQ(read(saved[0], &nothing, 1), 0);
        close(saved[0]);
        std::this_thread::sleep_for(oneSave * (dice() % 1500) / 1000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_EQ(LevelIn(platform, MainFile), round);
    }
}

// A file of 100 MB in the main file's place, as a copying mishap may leave, is weighed before it is read: it is set
// aside whole by a rename, unread and uncopied, the player is told, and the backup loads.
TEST_F(RealMachine, AFileFarLargerThanAnySaveIsSetAsideUnreadAndTold) {
    constexpr std::size_t Large = 100'000'000;
    ASSERT_TRUE(platform.WriteFile(MainFile, std::string(Large, 'A')));
    const DateTime saved = platform.DeviceTime() - 10min;
    ASSERT_TRUE(platform.WriteFile(BackupFile, SaveAtLevel(17, saved)));
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(data + "/ORVAKDATA.text").constData(), &before), 0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long peakBefore = usage.ru_maxrss;  // KiB

    Launched game(platform);
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss - peakBefore, 50'000) << "KiB more at the peak: the file was read";
    EXPECT_EQ(game.mm.PlayerLevel, 17);
    EXPECT_FALSE(platform.FileExists(MainFile));
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(data + "/ORVAKDATA.text.damaged").constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "moved, not copied";
    EXPECT_EQ(static_cast<std::size_t>(after.st_size), Large);
    std::uintmax_t all = 0;
    for (const QFileInfo& file : QDir(data).entryInfoList(QDir::Files)) all += file.size();
    EXPECT_LT(all, Large + Large / 10) << "one copy of it, no more";
    game.Player.Run(0.5s);
    ASSERT_TRUE(game.Player.Shows("save-failure"));
    EXPECT_THAT(game.Player.Text("save-failure"),
                testing::AllOf(testing::HasSubstr("ORVAKDATA.text was 100 MB"), testing::HasSubstr("wasn't read"),
                               testing::HasSubstr(".damaged")));
    game.PassStartUp();
    ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    EXPECT_EQ(LevelIn(platform, MainFile), 17);
}

// A pass phrase mistyped in settings.ini opens none of the saves. The player is asked, and until they choose nothing
// is written over them, however long the game stands there; quitting leaves them to load once the setting is put
// right, and a new game begins only with each kept under a ".damaged" name.
TEST_F(RealMachine, SavesThatThePassPhraseGivenDoesntOpenWaitForThePlayersWord) {
    const DateTime saved = platform.DeviceTime() - 3h;
    const std::string_view files[] = {MainFile, BackupFile, Backup2File};
    for (const std::string_view file : files) ASSERT_TRUE(platform.WriteFile(file, SaveAtLevel(23, saved)));
    const auto contents = [&] {
        std::map<std::string, std::string> all;
        for (const std::string_view file : files) all[std::string(file)] = *platform.ReadFile(file);
        return all;
    };
    const auto before = contents();
    QDir().mkpath(config);
    ASSERT_TRUE(FileStore(config).Write("settings.ini", "[save]\npassphrase = OrvakStationSav\n"));

    for (const bool newGame : {false, true}) {
        SCOPED_TRACE(newGame ? "a new game" : "quit");
        Launched game(platform);
        game.Player.Run(1s);
        ASSERT_TRUE(game.Player.Shows("pass-phrase"));
        EXPECT_THAT(game.Player.Text("pass-phrase"), testing::AllOf(testing::HasSubstr("pass phrase in settings.ini"),
                                                                    testing::HasSubstr("passphrase")));
        EXPECT_EQ(game.Player.Text("pass-phrase/file"), QDir(config).absoluteFilePath("settings.ini").toStdString());
        EXPECT_THAT(SetAside(), testing::IsEmpty()) << "before the player chooses";
        EXPECT_FALSE(game.Player.Shows("damaged-save")) << "no lost game is told";
        // However long it stands there, and whatever would save.
        game.Player.Run(100s);
        EXPECT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Skipped);
        game.mm.SS->CreateBackupSave();
        game.Player.Run(3s);
        EXPECT_EQ(contents(), before);
        if (!newGame) {
            game.Player.Tap("pass-phrase/quit");
            // The quit it asked for comes now, where no loop runs, and not at the next test's.
            QTest::qWait(50);
            game.Whole.GetScene().Quit();
            EXPECT_EQ(contents(), before);
            EXPECT_THAT(SetAside(), testing::IsEmpty());
            continue;
        }
        game.Player.Tap("pass-phrase/new-game");
        EXPECT_FALSE(game.Player.Shows("pass-phrase"));
        game.PassStartUp();
        ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
        EXPECT_NE(*platform.ReadFile(MainFile), before.at(std::string(MainFile)));
        for (const std::string_view file : files)
            EXPECT_EQ(*platform.ReadFile(std::string(file) + ".damaged"), before.at(std::string(file))) << file;
    }

    // The setting put right, the old game loads from its copy.
    ASSERT_TRUE(FileStore(config).Write("settings.ini", "[save]\npassphrase = OrvakStationSave\n"));
    ASSERT_TRUE(platform.RenameFile("ORVAKDATA.text.damaged", MainFile));
    const Launched again(platform);
    EXPECT_EQ(again.mm.PlayerLevel, 23);
}

// The player quits at the question, mends the pass phrase, and starts again: the game loads as it was saved, and not
// one of its files has a copy set aside, as none of them was ever damaged.
TEST_F(RealMachine, APassPhraseMendedAfterTheQuestionLoadsTheGameWithNoCopySetAside) {
    const DateTime saved = platform.DeviceTime() - 3h;
    for (const std::string_view file : {MainFile, BackupFile, Backup2File, OldBackupFile})
        ASSERT_TRUE(platform.WriteFile(file, SaveAtLevel(23, saved)));
    QDir().mkpath(config);
    for (const char* phrase : {"OrvakStationSav", "OrvakStationSafe"}) {
        ASSERT_TRUE(FileStore(config).Write("settings.ini", fmt::format("[save]\npassphrase = {}\n", phrase)));
        Launched game(platform);
        game.Player.Run(1s);
        ASSERT_TRUE(game.Player.Shows("pass-phrase")) << phrase;
        game.Player.Tap("pass-phrase/quit");
        QTest::qWait(50);
        game.Whole.GetScene().Quit();
        EXPECT_THAT(SetAside(), testing::IsEmpty()) << phrase;
    }

    ASSERT_TRUE(FileStore(config).Write("settings.ini", "[save]\npassphrase = OrvakStationSave\n"));
    Launched game(platform);
    game.PassStartUp();
    EXPECT_FALSE(game.Player.Shows("pass-phrase"));
    EXPECT_EQ(game.mm.PlayerLevel, 23);
    ASSERT_EQ(game.mm.SS->SaveGame(true), SaveSystem::Outcome::Saved);
    EXPECT_THAT(SetAside(), testing::IsEmpty());
}

TEST_F(RealMachine, PlayCloseTheWindowAndStartAgain) {
    GameState left;
    {
        Launched game(platform);
        game.PassStartUp();
        QTimer::singleShot(1200ms, [&] {
            game.Player.Run(1s);
            game.Player.Tap("main/sell");
            QTimer::singleShot(200ms, [] { QGuiApplication::topLevelWindows().front()->close(); });
        });
        Play(game.Whole.GetScene(), platform);
        left = game.mm;
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);

    const Launched again(platform);
    ASSERT_GT(left.Cash_Amt, 0);
    EXPECT_NEAR((again.mm.Cash_Amt / left.Cash_Amt).ToDouble(), 1, 1e-6);
    EXPECT_NEAR(again.mm.A_Amt().ToDouble(), left.A_Amt().ToDouble(), 0.01);
    EXPECT_EQ(again.mm.TicksAllTime, left.TicksAllTime);
    EXPECT_EQ(again.mm.ManualSellEnergyTimes, 1);
}

TEST_F(RealMachine, TheTimeComesFromTheServiceUnlessItTalksRubbish) {
    QByteArray body = "2099-05-01T12:00:00Z", request;
    // Over HTTPS alone: the certificate is trusted as a server's of the player's own would be.
    const QSslConfiguration serving = SelfSigned();
    QDir().mkpath(config);
    QFile certificate(config + "/service.pem");
    ASSERT_TRUE(certificate.open(QIODevice::WriteOnly));
    certificate.write(serving.localCertificate().toPem());
    certificate.close();
    QSslServer server;
    server.setSslConfiguration(serving);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            request = socket->readAll();
            socket->write("HTTP/1.0 200 OK\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });
    const std::string settings = "[time]\nservice = https://127.0.0.1:" + std::to_string(server.serverPort())
                                 + "/now\n[server]\nca-file = " + certificate.fileName().toStdString() + "\n";
    ASSERT_TRUE(FileStore(config).Write("settings.ini", settings));

    Launched game(platform);
    const OfflineIncome& time = *game.mm.OI;
    const auto comesTo = [&](const std::function<bool()>& state) {
        return QTest::qWaitFor([&] { return game.Player.Frame(0s), state(); }, Patience);
    };
    game.Player.Run(1.5s);
    ASSERT_TRUE(comesTo([&] { return !time.ConnectionOFF(); }));
    EXPECT_EQ(FormatDateTime(time.CurrentTime), "2099-05-01 12:00:00Z");
    EXPECT_THAT(request.toLower().toStdString(), testing::HasSubstr("pragma: no-cache"));

    body = "23:59:59";
    game.Player.Run(22s);
    ASSERT_TRUE(comesTo([&] { return time.IsOffline; }));
    EXPECT_LE(time.CurrentTime, platform.DeviceTime());
}

// With no keyring running, as under the tests' own display, a secret is kept in a file of the data folder that only
// the player may read, and forgetting it takes the file away.
TEST_F(RealMachine, WithoutAKeyringASecretIsKeptInAFileOnlyThePlayerCanRead) {
    ASSERT_TRUE(QDir().mkpath(data));
    const auto wait = [](auto& answer) { ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, Patience)); };
    std::optional<Result<>> stored, forgotten;
    platform.StoreSecret("session", "s3cret-token", [&](Result<> done) { stored = std::move(done); });
    wait(stored);
    ASSERT_TRUE(*stored) << stored->Failure().Message;
    const QString file = data + "/session.secret";
    ASSERT_TRUE(QFile::exists(file)) << "no keyring here";
    struct stat facts {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600u);

    std::optional<Result<std::optional<std::string>>> read;
    platform.ReadSecret("session", [&](Result<std::optional<std::string>> done) { read = std::move(done); });
    wait(read);
    ASSERT_TRUE(*read);
    EXPECT_EQ(**read, "s3cret-token");

    platform.ForgetSecret("session", [&](Result<> done) { forgotten = std::move(done); });
    wait(forgotten);
    EXPECT_TRUE(*forgotten);
    EXPECT_FALSE(QFile::exists(file));
    read.reset();
    platform.ReadSecret("session", [&](Result<std::optional<std::string>> done) { read = std::move(done); });
    wait(read);
    ASSERT_TRUE(*read);
    EXPECT_EQ(**read, std::nullopt);
}

// A secret's file that is there but can't be read is told from one that isn't there: a folder in its place, a file the
// player may not open (which only a player who isn't root can't), and a text that is no session all fail to read or
// read as what they hold, at every launch. Storing the secret again puts it in their place: our own file is replaced,
// and a folder, which the game never makes, is moved aside whole rather than removed.
TEST_F(RealMachine, ASecretThatCantBeReadFailsAndStoringItAgainTakesItsPlace) {
    ASSERT_TRUE(QDir().mkpath(data));
    const QString file = data + "/session.secret";
    const auto read = [&] {
        std::optional<Result<std::optional<std::string>>> answer;
        platform.ReadSecret("session", [&](Result<std::optional<std::string>> done) { answer = std::move(done); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, Patience));
        return answer.value_or(Error{"no answer"});
    };
    const auto store = [&](std::string value) {
        std::optional<Result<>> answer;
        platform.StoreSecret("session", std::move(value), [&](Result<> done) { answer = std::move(done); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, Patience));
        return answer.value_or(Error{"no answer"});
    };

    ASSERT_TRUE(read());
    EXPECT_EQ(*read(), std::nullopt) << "missing";

    // A folder, with something of someone's in it.
    ASSERT_TRUE(QDir().mkpath(file));
    {
        QFile inside(file + "/notes.txt");
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
        inside.write("keep me");
    }
    EXPECT_FALSE(read()) << "a folder is no secret, and not a missing one";
    EXPECT_FALSE(read()) << "and stays so";
    ASSERT_TRUE(store("first")) << "no keyring here";
    EXPECT_TRUE(QFileInfo(file).isFile());
    QFile moved(file + ".damaged/notes.txt");
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly)) << "the folder was moved aside whole";
    EXPECT_EQ(moved.readAll(), "keep me");
    ASSERT_TRUE(read());
    EXPECT_EQ(*read(), "first");

    // A folder again: the first free name.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    ASSERT_TRUE(store("second"));
    EXPECT_TRUE(QFileInfo(file + ".damaged2").isDir());
    EXPECT_EQ(*read(), "second");

    // Garbage reads as what it is: the game above tells it from a session.
    {
        QFile garbage(file);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        garbage.write("\x01\x02 no session");
    }
    ASSERT_TRUE(read());
    EXPECT_EQ(*read(), "\x01\x02 no session");

    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(file, {}));
        EXPECT_FALSE(read()) << "a file that may not be opened";
        ASSERT_TRUE(store("third"));
        EXPECT_EQ(*read(), "third");
        struct stat facts {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &facts), 0);
        EXPECT_EQ(facts.st_mode & 0777, 0600u);
    }
}

}  // namespace
}  // namespace orvak
