#pragma once

#include <optional>

#include <QQuickWindow>

#include "frontend/Canvas.h"
#include "frontend/Pointer.h"

namespace orvak {

// The game's window: it shows a scene and hands it the player's input. It keeps no time; whoever steps the scene calls
// Update after each frame. Qt draws only when that has changed something.
class Window final : public QQuickWindow {
public:
    static bool HasDisplay();

    // Call once, before the first window. Without OpenGL the window is drawn in software.
    static void ChooseGraphics();
    // How many threads the rasteriser is to take where OpenGL is emulated, on a machine of so many processors; 0 leaves
    // it to the driver.
    static int EmulatedRasteriserThreads(unsigned processors);

    Window();
    ~Window() override;

    // The scene must live until another, or null, takes its place, or the window has gone. The window shows the scene
    // it shows in its place, if any (`Scene::Shown`), from the next update on.
    void SetScene(Scene* scene);
    void Update();

    Canvas& GetCanvas() { return *canvas; }

private:
    bool event(QEvent* event) override;
    bool Handle(QEvent& event);
    bool HandleMouse(QMouseEvent& event);
    void HandleTouch(QTouchEvent& event);
    void Press(QPointF point, Seconds time);
    void ShowScene(Scene* scene);
    void FitCanvas();
    void ShowHover(bool moved = false);

    Scene* given = nullptr;
    std::optional<Canvas> canvas;
    std::optional<Pointer> pointer;
    std::optional<QPointF> mouse;
    int firstFinger = 0;
    double fingerSpread = 0;
    std::pair<QSize, double> fittedTo;
};

}  // namespace orvak
