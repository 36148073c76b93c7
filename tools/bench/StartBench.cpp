#include "StartBench.h"

#include <chrono>
#include <cstdio>
#include <string>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Case.h"
#include "GivenSave.h"
#include "app/Game.h"
#include "effects/QualityRows.h"
#include "engine/Widgets.h"
#include "frontend/DesktopPlatform.h"
#include "frontend/Window.h"
#include "harness/Saves.h"
#include "save/Cipher.h"
#include "save/SaveDocument.h"
#include "save/SaveFiles.h"

extern char** environ;

namespace orvak {
namespace {

using Clock = std::chrono::steady_clock;

// After the first frame the program reads its peak once it has settled in, and, when it stays, what the main screen
// costs over the last seconds of its stay.
constexpr auto SettledIn = std::chrono::seconds(1);
constexpr auto Stay = std::chrono::seconds(10), Watched = std::chrono::seconds(5);
// A smoke run's stay, which only proves that the program stays and reports.
constexpr auto Glance = std::chrono::seconds(2), GlanceWatched = std::chrono::seconds(1);

// What stands between the start and the main screen, tapped away as it comes.
constexpr std::string_view InTheWay[] = {"news/continue",     "warning/continue", "welcome/continue", "gains/continue",
                                         "tutorial/continue", "tutorial/sell",    "level-up/close"};

// A field of /proc/self/status, in KiB.
double StatusKiB(std::string_view field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field.data(), static_cast<qsizetype>(field.size()))))
            return line.mid(static_cast<qsizetype>(field.size())).trimmed().chopped(3).toDouble();
    }
    return 0;
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Says "drawn" on the pipe at the window's first frame, then its peak once settled in and, if it stays, its resident
// size, peak, processor time and frames over the last seconds of its stay; and quits.
void Report(QQuickWindow& window, bool stays, bool glance) {
    static int frames = 0;
    const auto stay = glance ? Glance : Stay, watched = glance ? GlanceWatched : Watched;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [stays, stay, watched] {
        if (frames++ > 0) return;
        Say("drawn");
        QTimer::singleShot(SettledIn, [stays, stay, watched] {
            Say(std::to_string(StatusKiB("VmHWM:")));
            if (!stays) return QCoreApplication::quit();
            QTimer::singleShot(stay - watched - SettledIn, [watched] {
                const double processor = ProcessorSeconds();
                const int framesBefore = frames;
                const Clock::time_point start = Clock::now();
                QTimer::singleShot(watched, [=] {
                    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                    Say(std::to_string(StatusKiB("VmRSS:")) + " " + std::to_string(StatusKiB("VmHWM:")) + " "
                        + std::to_string((ProcessorSeconds() - processor) / seconds) + " "
                        + std::to_string((frames - framesBefore) / seconds));
                    QCoreApplication::quit();
                });
            });
        });
    });
}

int ShowEmptyWindow(bool stays, bool glance) {
    QQuickWindow window;
    window.resize(450, 900);
    Report(window, stays, glance);
    window.show();
    return QGuiApplication::exec();
}

// As the game's main() and Play do (the rest of the game built once the first frame is out), with its folders in a
// temporary one, from a new game or a save put there.
int ShowGame(bool stays, bool glance, const std::string& save) {
    const QTemporaryDir folder;
    DesktopPlatform platform({folder.path() + "/data", folder.path() + "/config"});
    if (!platform.Claim()) return EXIT_FAILURE;
    if (!save.empty() && !QFile::copy(QString::fromStdString(save), folder.path() + "/data/" + MainFile.data()))
        return EXIT_FAILURE;
    Game game(platform, Game::FirstFrameFirst{});
    Scene& scene = game.GetScene();

    Window window;
    window.SetScene(&scene);
    window.Update();
    Report(window, stays, glance);
    window.show();

    Clock::time_point last = Clock::now();
    QObject::connect(&platform.FrameTimer(), &QTimer::timeout, &window, [&] {
        const Clock::time_point now = Clock::now();
        scene.Frame(now - std::exchange(last, now));
        for (const std::string_view path : InTheWay) {
            auto* button = dynamic_cast<Button*>(scene.Root().Find(path));
            if (button && scene.GetInput().CanReach(*button)) scene.GetInput().Tap(*button);
        }
        if (window.isExposed()) window.Update();
    });
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            game.Finish();
            last = Clock::now();
            platform.FrameTimer().start();
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    const int result = QGuiApplication::exec();
    platform.FrameTimer().stop();
    scene.Quit();
    return result;
}

struct Start {
    double FirstFrameMs = 0, PeakMiB = 0;
    double LaterMiB = 0, LaterPeakMiB = 0, Cores = 0, Fps = 0;  // on the main screen, when it stays

    void operator+=(const Start& other) {
        FirstFrameMs += other.FirstFrameMs, PeakMiB += other.PeakMiB, LaterMiB += other.LaterMiB;
        LaterPeakMiB += other.LaterPeakMiB, Cores += other.Cores, Fps += other.Fps;
    }
};

// Starts this program again as the one or the other, and waits for it to end.
Start Launch(const char* which, bool stays, const std::string& save = {}) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("No pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);

    std::string self = "/proc/self/exe", flag = std::string(FirstFrameFlag),
                stay = !stays       ? "go"
                       : SmokeRun() ? "glance"
                                    : "stay",
                saved = save;
    std::array<char*, 6> arguments{self.data(), flag.data(),  const_cast<char*>(which),
                                   stay.data(), saved.data(), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("The program couldn't start itself");
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    Start result;
    std::string said;
    char bytes[64];
    for (ssize_t count = 0; (count = ::read(pipe[0], bytes, sizeof bytes)) > 0;) {
        if (said.empty()) result.FirstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        said.append(bytes, static_cast<std::size_t>(count));
    }
    ::close(pipe[0]);

    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !said.starts_with("drawn\n"))
        throw std::runtime_error(std::string("The ") + which + " didn't draw a frame and end well");
    double peak = 0, later = 0, laterPeak = 0;
    if (std::sscanf(said.c_str() + 6, "%lf %lf %lf %lf %lf", &peak, &later, &laterPeak, &result.Cores, &result.Fps)
        != (stays ? 5 : 1))
        throw std::runtime_error(std::string("The ") + which + " said " + said);
    result.PeakMiB = peak / 1024, result.LaterMiB = later / 1024, result.LaterPeakMiB = laterPeak / 1024;
    return result;
}

// A late game: every layer open and in use, saved a moment ago, in a file of its own; or the game given.
std::string LateSave(const QTemporaryDir& folder) {
    if (!GivenSave().empty()) return GivenSave();
    const std::string path = (folder.path() + "/late.text").toStdString();
    QFile file(QString::fromStdString(path));
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(OpenGameSave(now))) < 0)
        throw std::runtime_error("The late game couldn't be saved");
    return path;
}

// The same game with every effect at one quality and the display at one frame rate, in a file of its own.
std::string Tiered(const QTemporaryDir& folder, const std::string& save, Quality quality, int frameRate) {
    GameState state = ReadSave(save);
    for (const QualityRow row : QualityRows) TierOf(state, row) = FlagsOf(quality);
    state.FrameRate15 = frameRate == 15, state.FrameRate30 = frameRate == 30;
    state.FrameRate60 = frameRate == 60, state.FrameRate120 = frameRate == 120;

    const std::string path = (folder.path() + "/tiered.text").toStdString();
    QFile out(QString::fromStdString(path));
    if (!out.open(QIODevice::WriteOnly)
        || out.write(QByteArray::fromStdString(*Encipher(EncodeDocument(state).Json, DefaultPassPhrase))) < 0)
        throw std::runtime_error("The changed game couldn't be saved");
    return path;
}

// Each iteration starts both, one after the other, as separate programs: the time to the first frame is counted from
// the start of the program, and the peak is its largest resident size a second after that frame, as the program
// itself reads it. With range 1, the game is a late one, at the quality and frame rate that a new game starts with;
// with range 2, the late one and a new one as well.
void Compare(benchmark::State& state, bool stays) {
    const QTemporaryDir folder;
    const std::string late = Tiered(folder, LateSave(folder), Quality::Max, 60);  // as a new game starts
    const bool both = state.range(0) == 2;
    Start empty, game, other;
    double iterations = 0;
    for (auto _ : state) {
        empty += Launch("empty", stays);
        game += Launch("game", stays, state.range(0) == 0 ? std::string() : late);
        if (both) other += Launch("game", stays);
        ++iterations;
    }
    const auto counters = [&](const Start& start, const std::string& name) {
        state.counters[name + " ms"] = start.FirstFrameMs / iterations;
        state.counters[name + " MiB"] = start.PeakMiB / iterations;
        if (name != "empty") {
            state.counters[name + " time ratio"] = start.FirstFrameMs / empty.FirstFrameMs;
            state.counters[name + " memory ratio"] = start.PeakMiB / empty.PeakMiB;
        }
        if (!stays) return;
        state.counters[name + " 10 s MiB"] = start.LaterMiB / iterations;
        state.counters[name + " cores"] = start.Cores / iterations;
        state.counters[name + " fps"] = start.Fps / iterations;
        if (name != "empty") state.counters[name + " 10 s ratio"] = start.LaterPeakMiB / empty.LaterPeakMiB;
    };
    counters(empty, "empty");
    counters(game, state.range(0) == 0 ? "new" : "late");
    if (both) counters(other, "new");
}

void StartAgainstAnEmptyWindow(benchmark::State& state) {
    Compare(state, false);
}
const Registered startAgainstAnEmptyWindow = Case("StartAgainstAnEmptyWindow", StartAgainstAnEmptyWindow)
                                                 ->Arg(0)
                                                 ->Arg(1)
                                                 ->Iterations(5)
                                                 ->UseRealTime()
                                                 ->Unit(benchmark::kMillisecond);

// The same, left on the main screen for ten seconds: the largest resident size then, and the processor's cores that
// the last five seconds took, at the frames a second it drew.
void MainScreenAgainstAnEmptyWindow(benchmark::State& state) {
    Compare(state, true);
}
const Registered mainScreenAgainstAnEmptyWindow = Case("MainScreenAgainstAnEmptyWindow", MainScreenAgainstAnEmptyWindow)
                                                      ->Arg(2)
                                                      ->Iterations(3)
                                                      ->UseRealTime()
                                                      ->Unit(benchmark::kMillisecond);

// The late game's main screen, with every effect at one quality (range 0, from Min to Max) and at one frame rate
// (range 1): its processor's cores and the frames it drew a second, and its largest resident size.
void MainScreenByQuality(benchmark::State& state) {
    const QTemporaryDir folder;
    const std::string save =
        Tiered(folder, LateSave(folder), static_cast<Quality>(state.range(0)), static_cast<int>(state.range(1)));
    Start game;
    double iterations = 0;
    for (auto _ : state) game += Launch("game", true, save), ++iterations;
    state.counters["cores"] = game.Cores / iterations;
    state.counters["fps"] = game.Fps / iterations;
    state.counters["10 s MiB"] = game.LaterMiB / iterations;
}
const Registered mainScreenByQuality = Case("MainScreenByQuality", MainScreenByQuality)
                                           ->ArgsProduct({{0, 1, 2, 3}, {60}})
                                           ->ArgsProduct({{3}, {15, 30, 120}})
                                           ->Iterations(1)
                                           ->UseRealTime()
                                           ->Unit(benchmark::kMillisecond);

}  // namespace

int ShowFirstFrame(int& argc, char** argv) {
    const std::string which = argc > 2 ? argv[2] : "";
    const std::string_view stay = argc > 3 ? argv[3] : "";
    const bool glance = stay == "glance", stays = glance || stay == "stay";
    const std::string save = argc > 4 ? argv[4] : "";
    const QGuiApplication application(argc, argv);
    Window::ChooseGraphics();
    return which == "game" ? ShowGame(stays, glance, save) : ShowEmptyWindow(stays, glance);
}

}  // namespace orvak
