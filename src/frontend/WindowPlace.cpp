#include "frontend/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace orvak {
namespace {

// So much of the window must lie on some screen for it to be found again there.
constexpr int SeenSide = 100;

bool OnSomeScreen(const QRect& place) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::ranges::any_of(screens, [&](const QScreen* screen) {
        const QRect seen = screen->availableGeometry().intersected(place);
        return seen.width() >= SeenSide && seen.height() >= SeenSide;
    });
}

}  // namespace

void PlaceAsBefore(QWindow& window, const QString& file) {
    const QSettings settings(file, QSettings::IniFormat);
    const QRect place = settings.value("window/place").toRect();
    if (!place.isValid() || place.width() < window.minimumWidth() || place.height() < window.minimumHeight()
        || !OnSomeScreen(place))
        return;
    window.setGeometry(place);
    if (settings.value("window/maximised").toBool()) window.setWindowStates(Qt::WindowMaximized);
}

void KeepPlace(const QWindow& window, const QString& file) {
    QSettings settings(file, QSettings::IniFormat);
    const bool maximised = window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    // A maximised window's own size is the screen's: keep the one it had before, to go back to.
    if (!maximised) settings.setValue("window/place", window.geometry());
    settings.setValue("window/maximised", maximised);
}

}  // namespace orvak
