#include "viewer/Viewer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace orvak {
namespace {

std::vector<std::string> warnings;

void NoteMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (type != QtDebugMsg && type != QtInfoMsg) warnings.push_back(message.toStdString());
}

// With no display, starts an Xvfb of this process's own and points DISPLAY at it. The server takes the first display
// number that is free itself, so that programs started side by side each find one; it ends with this process.
void EnsureDisplay() {
    if (Window::HasDisplay()) return;
    auto giveUp = [](const char* why) {
        std::fprintf(stderr, "This needs a display, or Xvfb (the package xvfb): %s\n", why);
        std::exit(EXIT_FAILURE);
    };
    int told[2];
    if (pipe(told) != 0) giveUp("no pipe");
    const pid_t parent = getpid();
    const pid_t server = fork();
    if (server < 0) giveUp("no fork");
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(EXIT_FAILURE);
        close(told[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(told[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2560x2000x24", "-nolisten", "tcp", nullptr);
        _exit(127);
    }
    close(told[1]);
    // Xvfb writes the display's number and a newline once it takes connections.
    std::string number;
    char c;
    while (read(told[0], &c, 1) == 1 && c != '\n') number += c;
    close(told[0]);
    if (number.empty()) giveUp("Xvfb didn't start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

}  // namespace

ViewerApp::ViewerApp(int& argc, char** argv) {
    EnsureDisplay();
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    application.emplace(argc, argv);
    Window::ChooseGraphics();

    // What Qt has had to say so far was about the machine.
    qInstallMessageHandler(NoteMessage);
}

std::vector<std::string> ViewerApp::TakeWarnings() {
    return std::exchange(warnings, {});
}

Viewer::Viewer(Driver& driver, QSize size) : driver(driver) {
    QObject::connect(&window, &QQuickWindow::frameSwapped, [this] {
        if (QOpenGLContext* context = QOpenGLContext::currentContext()) context->functions()->glFinish();
        ++framesDrawn;
    });
    window.setMinimumSize({});
    window.resize(size);
    window.SetScene(&driver.scene);
    window.Update();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) throw std::runtime_error("The window didn't open");
    Draw();
}

Viewer::~Viewer() {
    window.SetScene(nullptr);
}

void Viewer::Frame(Seconds length) {
    driver.Frame(length);
    window.Update();
    Draw();
}

void Viewer::Run(Seconds length) {
    for (; length > Driver::FrameLength; length -= Driver::FrameLength) {
        driver.Frame();
        window.Update();
    }
    Frame(length);
}

// With no idle time before it, an update that Qt has asked for comes with the next events.
void Viewer::Draw() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QRectF Viewer::Locate(std::string_view path) {
    Canvas& canvas = window.GetCanvas();
    return canvas.mapRectToScene(canvas.Pixels(canvas.GetGeometry().OnCanvas(driver.Find(path))));
}

}  // namespace orvak
