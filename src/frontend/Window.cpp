#include "frontend/Window.h"

#include <thread>

#include <QIcon>
#include <QOpenGLContext>
#include <QQuickGraphicsConfiguration>
#include <QScreen>
#include <malloc.h>

#include "frontend/Pictures.h"

namespace orvak {
namespace {

constexpr QSize UsualSize{450, 900}, SmallestSize{360, 640};
constexpr QRgb Backdrop = 0x060912;
constexpr double WheelNotch = 120;
constexpr int IconSides[] = {16, 24, 32, 48, 64, 128, 256};
// The heap's usual threshold for a block of its own, which it otherwise raises to the largest block freed so far.
constexpr int LargeBlock = 128 * 1024;
// Enough to fill a window of 1280 by 800 at 60 frames a second where OpenGL is emulated.
constexpr unsigned RasteriserThreads = 4;

Seconds TimeOf(const QInputEvent& event) {
    return std::chrono::milliseconds(event.timestamp());
}

}  // namespace

bool Window::HasDisplay() {
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

void Window::ChooseGraphics() {
    // A frame is little work, and handing it to another thread would only delay it.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    // Where OpenGL is emulated, the rasteriser wakes a thread for each processor at every frame, and on a machine of
    // many, their waking costs more than their filling saves. A driver of a graphics card doesn't read this.
    if (const int threads = EmulatedRasteriserThreads(std::thread::hardware_concurrency());
        threads > 0 && !qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", QByteArray::number(threads));
    if (!QOpenGLContext().create()) setGraphicsApi(QSGRendererInterface::Software);
}

int Window::EmulatedRasteriserThreads(unsigned processors) {
    return static_cast<int>(std::min(processors, RasteriserThreads));
}

Window::Window() {
    setTitle("Orvak");
    // Drawn in order, back to front, with no depth or stencil buffer: nearly every item is blended, so depth would sort
    // little, and where OpenGL is emulated the rasteriser clears and tests every pixel of them at each frame, a tenth
    // of a frame's time. A stencil would only clip a list that turns, and none does.
    QQuickGraphicsConfiguration graphics = graphicsConfiguration();
    graphics.setDepthBufferFor2D(false);
    setGraphicsConfiguration(graphics);
    QSurfaceFormat surface = requestedFormat();
    surface.setDepthBufferSize(0);
    surface.setStencilBufferSize(0);
    setFormat(surface);
    // Its seven sizes take a tenth of the time to the first frame, which they would hold up: they come after it.
    // From then on the heap hands every large block back as it is freed, where it would keep it for the next one, and
    // the buffers and images that the screens make and drop would stay resident; before, the start's many large
    // blocks would each cost fresh pages, a tenth more time to the first frame.
    connect(
        this, &QQuickWindow::frameSwapped, this,
        [this] {
            QIcon icon;
            for (const int side : IconSides)
                icon.addPixmap(QPixmap::fromImage(DrawPicture("orvak", {side, side}, White)));
            setIcon(icon);
            mallopt(M_MMAP_THRESHOLD, LargeBlock);
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    setColor(Backdrop);
    const QSize room = screen()->availableSize() * 0.92;
    setMinimumSize(SmallestSize.boundedTo(room));
    resize(UsualSize.boundedTo(room));
}

Window::~Window() {
    SetScene(nullptr);
}

void Window::SetScene(Scene* scene) {
    given = scene;
    ShowScene(scene ? &scene->Shown() : nullptr);
}

void Window::ShowScene(Scene* scene) {
    pointer.reset();
    canvas.reset();
    fittedTo = {};
    if (!scene) return;
    pointer.emplace(canvas.emplace(*scene, contentItem()));
    FitCanvas();
}

void Window::FitCanvas() {
    const std::pair now{size(), effectiveDevicePixelRatio()};
    if (std::exchange(fittedTo, now) != now) canvas->Resize(now.first, now.second);
}

void Window::Update() {
    if (given && &given->Shown() != &canvas->GetScene()) ShowScene(&given->Shown());
    FitCanvas();
    pointer->Frame(canvas->GetScene().FrameLength());
    if (canvas->Update()) ShowHover();
}

void Window::ShowHover(bool moved) {
    const Qt::CursorShape shape = pointer->Hover(mouse, moved);
    if (shape != cursor().shape()) setCursor(shape);
}

bool Window::event(QEvent* event) {
    return (pointer && Handle(*event)) || QQuickWindow::event(event);
}

// Returns whether the event is used up. Qt's own items only get what is meant for a text field.
bool Window::Handle(QEvent& event) {
    Scene& scene = canvas->GetScene();
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return HandleMouse(static_cast<QMouseEvent&>(event));
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: HandleTouch(static_cast<QTouchEvent&>(event)); return true;
        case QEvent::TouchCancel:
            pointer->Cancel();
            scene.GetInput().CancelAll();
            return true;
        case QEvent::Wheel: {
            const auto& wheel = static_cast<QWheelEvent&>(event);
            pointer->Wheel(wheel.position(), QPointF(wheel.angleDelta()) / WheelNotch);
            return true;
        }
        case QEvent::NativeGesture: {
            const auto& gesture = static_cast<QNativeGestureEvent&>(event);
            if (gesture.gestureType() == Qt::ZoomNativeGesture)
                pointer->Pinch(gesture.position(), static_cast<float>(1 + gesture.value()));
            return true;
        }
        case QEvent::KeyPress: {
            const auto& key = static_cast<QKeyEvent&>(event);
            if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) return false;
            if (!key.isAutoRepeat()) scene.GetInput().Back();
            return true;
        }
        case QEvent::Leave:
            mouse.reset();
            ShowHover();
            return false;
        case QEvent::FocusOut: pointer->Cancel(); [[fallthrough]];
        case QEvent::FocusIn: scene.SetFocus(event.type() == QEvent::FocusIn); return false;
        case QEvent::Expose:
        case QEvent::Resize: Update(); return false;
        default: return false;
    }
}

bool Window::HandleMouse(QMouseEvent& event) {
    const bool wasEditing = pointer->IsEditing();
    const bool pressed = event.type() == QEvent::MouseButtonPress;
    mouse = event.position();
    if (event.type() == QEvent::MouseMove) {
        if (pointer->IsDown()) pointer->Move(*mouse, TimeOf(event));
    } else if (event.button() == Qt::LeftButton) {
        if (pressed) Press(*mouse, TimeOf(event));
        if (event.type() == QEvent::MouseButtonRelease) pointer->Release(*mouse, TimeOf(event));
    } else if (event.button() == Qt::BackButton && pressed) {
        canvas->GetScene().GetInput().Back();
    }
    ShowHover(event.type() == QEvent::MouseMove);
    return !wasEditing && !pointer->IsEditing();
}

// The first finger is the pointer. A second one only pinches.
void Window::HandleTouch(QTouchEvent& event) {
    event.accept();
    mouse.reset();
    const QList<QEventPoint>& fingers = event.points();
    if (fingers.empty()) return;
    if (event.type() == QEvent::TouchBegin) {
        firstFinger = fingers[0].id();
        Press(fingers[0].position(), TimeOf(event));
    }

    const double spread = fingers.size() == 2 ? QLineF(fingers[0].position(), fingers[1].position()).length() : 0;
    const double before = std::exchange(fingerSpread, spread);
    if (spread > 0) pointer->Pinch(fingers[0].position(), before > 0 ? static_cast<float>(spread / before) : 1);

    for (const QEventPoint& finger : fingers) {
        if (finger.id() != firstFinger) {
            const int another = finger.id() + 1;  // never 0, which is the first finger's
            if (finger.state() == QEventPoint::Pressed) pointer->PressAnother(another, finger.position());
            if (finger.state() == QEventPoint::Released) pointer->ReleaseAnother(another);
            continue;
        }
        if (!pointer->IsDown()) continue;
        if (finger.state() == QEventPoint::Updated) pointer->Move(finger.position(), TimeOf(event));
        if (finger.state() == QEventPoint::Released) pointer->Release(finger.position(), TimeOf(event));
    }
}

// A press anywhere but on a text field takes the keyboard from it.
void Window::Press(QPointF point, Seconds time) {
    pointer->Press(point, time);
    QQuickItem* typing = contentItem()->scopedFocusItem();
    if (typing && !pointer->IsEditing()) typing->setFocus(false);
}

}  // namespace orvak
