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
#include <sys/wait.h>
#include <unistd.h>

#include "app/Game.h"
#include "frontend/DesktopPlatform.h"
#include "frontend/Window.h"

extern char** environ;

namespace orvak {
namespace {

using Clock = std::chrono::steady_clock;

// After the first frame the program lives on this long, so that its peak includes the settling in.
constexpr auto AfterTheFirstFrame = std::chrono::seconds(1);

// Says so on the pipe when the window's first frame has been drawn, and quits a little later.
void AnnounceFirstFrame(QQuickWindow& window) {
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] {
        static bool said = false;
        if (std::exchange(said, true)) return;
        std::fputs("drawn\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(AfterTheFirstFrame, [] { QCoreApplication::quit(); });
    });
}

// The largest resident size since this program began, in KiB, which the end of a run prints after "drawn".
void SayPeak() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) std::fputs(line.mid(6).trimmed().chopped(3).append('\n').constData(), stdout);
    }
}

int ShowEmptyWindow() {
    QQuickWindow window;
    window.resize(450, 900);
    AnnounceFirstFrame(window);
    window.show();
    return QGuiApplication::exec();
}

// As the game's main() and Play do, with its folders in a temporary one.
int ShowGame() {
    const QTemporaryDir folder;
    DesktopPlatform platform({folder.path() + "/data", folder.path() + "/config"});
    if (!platform.Claim()) return EXIT_FAILURE;
    Game game(platform);
    Scene& scene = game.GetScene();

    Window window;
    window.SetScene(&scene);
    window.Update();
    AnnounceFirstFrame(window);
    window.show();

    Clock::time_point last = Clock::now();
    QObject::connect(&platform.FrameTimer(), &QTimer::timeout, &window, [&] {
        const Clock::time_point now = Clock::now();
        scene.Frame(std::exchange(last, now) - last);
        if (window.isExposed()) window.Update();
    });
    platform.FrameTimer().start();
    const int result = QGuiApplication::exec();
    platform.FrameTimer().stop();
    scene.Quit();
    return result;
}

struct Start {
    double FirstFrameMs = 0, PeakMiB = 0;
};

// Starts this program again as the one or the other, and waits for it to end.
Start Launch(const char* which) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("No pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);

    std::string self = "/proc/self/exe", flag = std::string(FirstFrameFlag);
    std::array<char*, 4> arguments{self.data(), flag.data(), const_cast<char*>(which), nullptr};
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
    result.PeakMiB = std::stod(said.substr(6)) / 1024;
    return result;
}

// Each iteration starts both, one after the other, as separate programs: the time to the first frame is counted from
// the start of the program, and the peak is its largest resident size, as the program itself reads it at its end.
void StartAgainstAnEmptyWindow(benchmark::State& state) {
    Start empty, game;
    double iterations = 0;
    for (auto _ : state) {
        const Start one = Launch("empty"), other = Launch("game");
        empty.FirstFrameMs += one.FirstFrameMs, empty.PeakMiB += one.PeakMiB;
        game.FirstFrameMs += other.FirstFrameMs, game.PeakMiB += other.PeakMiB;
        ++iterations;
    }
    state.counters["empty ms"] = empty.FirstFrameMs / iterations;
    state.counters["game ms"] = game.FirstFrameMs / iterations;
    state.counters["time ratio"] = game.FirstFrameMs / empty.FirstFrameMs;
    state.counters["empty MiB"] = empty.PeakMiB / iterations;
    state.counters["game MiB"] = game.PeakMiB / iterations;
    state.counters["memory ratio"] = game.PeakMiB / empty.PeakMiB;
}
BENCHMARK(StartAgainstAnEmptyWindow)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int ShowFirstFrame(int& argc, char** argv) {
    const std::string which = argc > 2 ? argv[2] : "";
    const QGuiApplication application(argc, argv);
    Window::ChooseGraphics();
    const int result = which == "game" ? ShowGame() : ShowEmptyWindow();
    SayPeak();
    return result;
}

}  // namespace orvak
