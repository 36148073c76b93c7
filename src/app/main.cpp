#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>

#include "app/Game.h"
#include "frontend/Desktop.h"
#include "frontend/Window.h"

int main(int argc, char** argv) {
    using namespace orvak;

    if (!Window::HasDisplay()) {
        std::fputs("Orvak needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        return EXIT_FAILURE;
    }
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("orvak");  // where a Wayland desktop finds the icon
    Window::ChooseGraphics();

    DesktopPlatform platform(DesktopPlatform::Folders::OfUser());
    if (const Result<> claimed = platform.Claim(); !claimed) {
        Refuse(claimed.Failure().Message, platform);
        return EXIT_FAILURE;
    }
    Game game(platform);
    Play(game.GetScene(), platform);
}
