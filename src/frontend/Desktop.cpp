/*
 * Runs Qt's event loop around one window, for the game or for a notice that it won't start. Play
 * draws a first frame, then lets the platform's frame timer step the scene and update the window
 * until the loop ends. Refuse steps no frames: its scene is laid out by a single Update.
 */
#include "frontend/Desktop.h"

#include <csignal>
#include <ctime>

#include <QGuiApplication>
#include <fmt/format.h>

#include "engine/View.h"
#include "frontend/Window.h"
#include "frontend/WindowPlace.h"

namespace orvak {
namespace {

constexpr QSize NoticeSize{460, 140};
constexpr auto NoticeTime = 3s;
// How long the game waits for a first frame before it goes on without one, as a window that starts hidden may.
constexpr auto FirstFrameWait = 1s;

// A signal handler may do little more than set such a flag. The frame timer's callback reads it,
// so a signal takes effect at the next tick.
volatile std::sig_atomic_t toldToEnd = false;

}  // namespace

void Play(Scene& scene, DesktopPlatform& platform, const std::function<void()>& finish) {
    toldToEnd = false;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { toldToEnd = true; });

    Window window;
    window.SetScene(&scene);
    window.Update();
    PlaceAsBefore(window, platform.WindowFile());
    window.show();
    platform.Awake().Watch(window);

    Seconds last = platform.SinceBoot();
    QObject::connect(&platform.FrameTimer(), &QTimer::timeout, &window, [&] {
        if (toldToEnd) return QCoreApplication::exit();
        const Seconds now = platform.SinceBoot();
        // With `last` at 10.00 and now at 10.02 the scene steps 0.02 s. It steps for a hidden
        // window too, which only skips the drawing.
        scene.Frame(now - std::exchange(last, now));
        if (window.isExposed()) window.Update();
    });
    bool started = false;
    const auto start = [&] {
        // The first frame and the fallback timer both call this, and `finish` must run once.
        if (std::exchange(started, true)) return;
        if (finish) finish();
        last = platform.SinceBoot();
        platform.FrameTimer().start();
    };
    // Qt may emit frameSwapped on its render thread; queuing brings `start` to the window's own.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, start,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(FirstFrameWait, &window, start);
    platform.Log("Orvak " ORVAK_VERSION " has started");
    QGuiApplication::exec();

    KeepPlace(window, platform.WindowFile());
    platform.Awake().SetInFront(false);
    platform.FrameTimer().stop();
    platform.DropRequests();
    scene.Quit();
    platform.Log("Orvak has ended");
}

void Refuse(std::string_view reason, DesktopPlatform& platform) {
    fmt::print(stderr, "{}\n", reason);

    // Declared before the window, so that it outlives it.
    Scene scene(platform);
    const View notice =
        View::Of<Label>(TextStyle{.Size = 240, .Alignment = Align::Center, .Wraps = true, .Plain = true});
    notice.As<Label>().SetText(reason);
    scene.Root().Add(notice.Padding(200));

    // Over the copy that is running, whose window the player may be looking at.
    Window window;
    window.setFlag(Qt::WindowStaysOnTopHint);
    window.setMinimumSize(NoticeSize);
    window.resize(NoticeSize);
    window.SetScene(&scene);
    window.Update();
    window.show();
    window.raise();
    window.requestActivate();
    // Closing the last window ends the loop below.
    QTimer::singleShot(NoticeTime, &window, &QWindow::close);
    QGuiApplication::exec();
}

}  // namespace orvak
