#pragma once

#include <string>
#include <vector>

#include <QGuiApplication>

#include "frontend/Window.h"
#include "harness/Driver.h"

namespace orvak {

// Qt's application for a tool or a test. With no display it starts an Xvfb of its own, and it keeps count of Qt's
// warnings.
class ViewerApp {
public:
    ViewerApp(int& argc, char** argv);

    // The warnings since the last call.
    static std::vector<std::string> TakeWarnings();

private:
    std::optional<QGuiApplication> application;
};

// The real window on a driven scene: time passes only when it is told to.
class Viewer {
public:
    static constexpr QSize PhoneSize{450, 900};

    explicit Viewer(Driver& driver, QSize size = PhoneSize);
    ~Viewer();

    // One frame of the game; returns when whatever it changed has been drawn.
    void Frame(Seconds length = Driver::FrameLength);

    // Many frames, of which only the last is drawn.
    void Run(Seconds length);

    // Where the node is in the window.
    QRectF Locate(std::string_view path);

    int FramesDrawn() const { return framesDrawn; }

    // Returns when Qt has drawn what the last updates changed.
    void Draw();

    Driver& driver;
    Window window;

private:
    int framesDrawn = 0;
};

}  // namespace orvak
