#include "viewer/Viewer.h"

#include <cstdio>
#include <cstdlib>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <unistd.h>

namespace orvak {
namespace {

std::vector<std::string> warnings;

void NoteMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (type != QtDebugMsg && type != QtInfoMsg) warnings.push_back(message.toStdString());
}

void EnsureDisplay(int argc, char** argv) {
    if (Window::HasDisplay()) return;
    std::vector<const char*> command{"xvfb-run", "--auto-servernum", "--server-args=-screen 0 2560x2000x24"};
    command.insert(command.end(), argv, argv + argc);
    command.push_back(nullptr);
    execvp(command[0], const_cast<char* const*>(command.data()));
    std::fputs("This needs a display, or xvfb-run (the packages xvfb and xauth).\n", stderr);
    std::exit(EXIT_FAILURE);
}

}  // namespace

ViewerApp::ViewerApp(int& argc, char** argv) {
    EnsureDisplay(argc, argv);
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
