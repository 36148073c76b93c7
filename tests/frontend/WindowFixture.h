#pragma once

#include <QTest>
#include <gmock/gmock.h>

#include "harness/TestScene.h"
#include "viewer/Viewer.h"

namespace orvak {

// An empty scene in a real window, at a third of a pixel a unit, with events sent as the window system sends them.
class WindowFixture : public testing::Test, public TestScene {
protected:
    static constexpr Color Red = Color::Rgb(0xFF0000), Blue = Color::Rgb(0x0000FF);

    // A button that notes all it hears.
    View Noting(const std::string& name, const View& view = View::Of<Button>(Surface{.Base = Blue}).Height(300)) {
        auto& button = view.As<Button>();
        button.OnPress += [=, this] { heard.push_back(name + " press"); };
        button.OnRelease += [=, this] { heard.push_back(name + " release"); };
        button.OnClick += [=, this] { heard.push_back(name + " click"); };
        return view.Named(name);
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Buttons "list/0" and on, each 300 tall.
    View ListOf(int count) {
        const View list = View::Of<ScrollList>().Named("list");
        for (int i = 0; i < count; ++i) list.With({Noting(std::to_string(i))});
        return list;
    }

    QPoint At(std::string_view path) { return viewer.Locate(path).center().toPoint(); }
    void MouseDown(QPoint point) { QTest::mousePress(&window, Qt::LeftButton, {}, point); }
    void MouseUp(QPoint point, int afterMilliseconds = 200) {
        QTest::mouseRelease(&window, Qt::LeftButton, {}, point, afterMilliseconds);
    }
    void MouseTo(QPoint point, int afterMilliseconds = 10) { QTest::mouseMove(&window, point, afterMilliseconds); }
    void Click(QPoint point) { QTest::mouseClick(&window, Qt::LeftButton, {}, point); }

    // In ten steps, with the button left down.
    void Drag(QPoint from, QPoint by) {
        MouseDown(from);
        for (int step = 1; step <= 10; ++step) MouseTo(from + by * step / 10);
    }
    void Wheel(QPoint point, int notches) {
        QWheelEvent event(point, window.mapToGlobal(point), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
    }

    QImage Picture() {
        viewer.Frame();
        return window.grabWindow();
    }
    QColor ColorAt(QPoint point) { return Picture().pixelColor(point * window.devicePixelRatio()); }
    float Scrolled() { return window.GetCanvas().GetGeometry().Scroll(Find("list")); }

    std::vector<std::string> heard;
    Viewer viewer{*this, {360, 640}};
    Window& window = viewer.window;
};

}  // namespace orvak
