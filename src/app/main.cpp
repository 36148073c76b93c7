#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <QGuiApplication>

#include "app/Game.h"
#include "frontend/Desktop.h"
#include "frontend/Window.h"

// orvak [--event summer | december] plays the game; --event turns a seasonal event on whatever the date.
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
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--event") platform.Override("event", argv[++i]);
    Game game(platform, Game::FirstFrameFirst{});
    Play(game.GetScene(), platform, [&game] { game.Finish(); });
}
