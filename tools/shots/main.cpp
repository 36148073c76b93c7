// Photographs every screen through the real front end. A flaw in a layout, a screen that can't be reached or a warning
// from Qt is a failure.

#include <cstdio>

#include <QDir>
#include <fmt/format.h>

#include "frontend/QtTypes.h"
#include "shots/Flaws.h"
#include "shots/Shots.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

// Game time let pass after a shot is prepared and before its picture is taken.
constexpr Seconds EntranceTime = 0.4s;

const Shots shots{{"launch", [](TestGame&) {}}};

// The game is declared before the viewer, so it is destroyed after it: the viewer's destructor
// still has to detach the window from the game's scene. The picture is saved before the layout is
// checked, so a shot that fails for its flaws still leaves a file to look at.
void Take(const Shot& shot, QSize size, const QDir& folder) {
    TestGame game(shot.Machine);
    Viewer viewer(game, size);
    shot.Prepare(game);
    viewer.Run(EntranceTime);

    const QString file = folder.filePath(ToQt(shot.Name) + ".png");
    if (!viewer.window.grabWindow().save(file)) throw std::runtime_error("Can't write " + file.toStdString());
    fmt::print("{}\n", file.toStdString());
    Geometry& geometry = viewer.window.GetCanvas().GetGeometry();
    const std::vector<std::string> flaws = FindFlaws(geometry, game.scene.Root(), geometry.CanvasSize());
    for (const std::string& flaw : flaws) fmt::print(stderr, "flaw: {}: {}\n", shot.Name, flaw);
    // Taking the warnings also empties their list, so those reported here don't count against the
    // next shot.
    if (!ViewerApp::TakeWarnings().empty()) throw std::runtime_error("Qt gave warnings");
    if (!flaws.empty()) throw std::runtime_error(fmt::format("{} flaws in the layout", flaws.size()));
}

int TakeAll(std::span<char*> arguments) {
    QSize size = Viewer::PhoneSize;
    // The size is optional: with "out 1080x1920 widgets" both numbers are read and the filter is
    // argument 2, while with "out widgets" nothing matches, the phone size stays and the filter is
    // argument 1.
    const bool sized =
        arguments.size() > 1 && std::sscanf(arguments[1], "%5dx%5d", &size.rwidth(), &size.rheight()) == 2;
    const std::size_t filterAt = sized ? 2 : 1;
    if (arguments.empty() || arguments[0][0] == '-' || arguments.size() > filterAt + 1 || size.isEmpty()) {
        fmt::print(stderr, "usage: orvak-shots DIR [WIDTHxHEIGHT] [NAME-FILTER]\n");
        return 2;
    }
    const std::string filter = arguments.size() > filterAt ? arguments[filterAt] : "";
    const QDir folder(arguments[0]);
    folder.mkpath(".");

    int taken = 0, failed = 0;
    for (const Shot& shot : Shots::All()) {
        if (shot.Name.find(filter) == std::string::npos) continue;
        ++taken;
        // A shot that throws is counted and the rest are still taken, so one run reports every
        // failing screen.
        try {
            Take(shot, size, folder);
        } catch (const std::exception& error) {
            fmt::print(stderr, "error: {}: {}\n", shot.Name, error.what());
            ++failed;
        }
    }
    if (taken == 0) fmt::print(stderr, "error: no screen has \"{}\" in its name\n", filter);
    // A filter that matches no shot fails too, so a mistyped name can't pass for success.
    return taken > 0 && failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace orvak

int main(int argc, char** argv) {
    const orvak::ViewerApp app(argc, argv);
    // Qt strips the options it knows from argv and lowers argc, so the span is made after the app,
    // and starts past the program's name.
    return orvak::TakeAll({argv + 1, argv + argc});
}
