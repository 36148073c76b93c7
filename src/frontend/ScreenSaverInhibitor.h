#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <QDBusConnection>
#include <QObject>

class QWindow;

namespace orvak {

// Keeps the desktop's screen from sleeping while the game wants it to and its window is in front, through the
// freedesktop screen saver service of the session bus (Inhibit and UnInhibit). A window in the background, or the
// player's option, lets the screen sleep as the desktop says. Without the service nothing is kept awake, and the log
// says why once. No call waits for the bus: a frame never does.
class ScreenSaverInhibitor {
public:
    using LogLine = std::function<void(std::string_view)>;

    // `bus` is the session bus, or a test's; one that isn't connected is never called.
    ScreenSaverInhibitor(QDBusConnection bus, LogLine log);
    ~ScreenSaverInhibitor();
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

    // The game's wish, from its option.
    void SetWanted(bool wanted);
    // Whether the window is the one the player is using: active, shown and not minimised.
    void SetInFront(bool inFront);
    // Follows the window's activation and minimising from now on.
    void Watch(QWindow& window);

    // The service has answered an Inhibit that no UnInhibit has ended.
    bool Holding() const { return cookie.has_value(); }

private:
    void Update();
    void Inhibit();
    void Release();

    QDBusConnection bus;
    LogLine log;
    QObject context;  // the answers' receiver: destroyed first, it takes their connections with it
    bool wanted = false, inFront = false;
    bool asking = false;  // an Inhibit is on its way
    bool toldWhy = false;
    std::optional<uint> cookie;
};

}  // namespace orvak
