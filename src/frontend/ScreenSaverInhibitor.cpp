/*
 * Holds one inhibition of the screen saver while two conditions, wanted and inFront, are both
 * true. Each setter stores its condition and calls Update, which compares the two with the cookie
 * and with the request under way, then asks or releases. The answer arrives later through Qt's
 * event loop, stores the cookie and runs Update again.
 */
#include "frontend/ScreenSaverInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QWindow>

namespace orvak {
namespace {

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString Interface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage Call(const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    message.setArguments(arguments);
    return message;
}

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection bus, LogLine log)
    : bus(std::move(bus)), log(std::move(log)) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    Release();
}

void ScreenSaverInhibitor::SetWanted(bool wanted) {
    this->wanted = wanted;
    Update();
}

void ScreenSaverInhibitor::SetInFront(bool inFront) {
    this->inFront = inFront;
    Update();
}

void ScreenSaverInhibitor::Watch(QWindow& window) {
    const auto follow = [this, &window] {
        SetInFront(window.isActive() && window.isVisible() && window.visibility() != QWindow::Minimized);
    };
    QObject::connect(&window, &QWindow::activeChanged, &context, follow);
    QObject::connect(&window, &QWindow::visibilityChanged, &context, follow);
    // The signals report changes alone, so the present state is read once here.
    follow();
}

// An answer that comes after the wish has changed is put right by the next Update.
void ScreenSaverInhibitor::Update() {
    const bool awake = wanted && inFront;
    // While a request is under way no second one is sent, since there is room for a single cookie.
    // After a failed request both are clear, and the next Update asks again.
    if (awake && !cookie && !asking) Inhibit();
    if (!awake && cookie) Release();
}

void ScreenSaverInhibitor::Inhibit() {
    if (!bus.isConnected()) {
        if (!std::exchange(toldWhy, true)) log("No session bus: the screen sleeps as the desktop says");
        return;
    }
    asking = true;
    const QDBusPendingCall call = bus.asyncCall(Call("Inhibit", {QStringLiteral("Orvak"), QStringLiteral("Playing")}));
    auto* watcher = new QDBusPendingCallWatcher(call, &context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context, [this, watcher] {
        watcher->deleteLater();
        asking = false;
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            if (!std::exchange(toldWhy, true))
                log("The screen saver can't be held off: " + reply.error().message().toStdString());
            return;
        }
        cookie = reply.value();
        // If the window went to the back while the request was under way, the cookie just received
        // is given up here.
        Update();
    });
}

// Sent without waiting for an answer. A service also ends a hold when the game's connection closes.
void ScreenSaverInhibitor::Release() {
    if (!cookie) return;
    // The cookie is emptied as it is sent, so a second Release sends nothing.
    bus.send(Call("UnInhibit", {*std::exchange(cookie, std::nullopt)}));
}

}  // namespace orvak
