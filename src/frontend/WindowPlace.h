#pragma once

#include <QString>
#include <QWindow>

namespace orvak {

// The game's window opens where it was last closed, as large, and maximised if it was. The front end keeps this in a
// file of its own, since it belongs to the machine and not to the game: a save moved elsewhere doesn't bring it along.
// A place that no screen shows any more, or a file that can't be read, leaves the window as the system puts it.
void PlaceAsBefore(QWindow& window, const QString& file);
void KeepPlace(const QWindow& window, const QString& file);

}  // namespace orvak
