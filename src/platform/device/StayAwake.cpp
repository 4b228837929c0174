#include "platform/device/StayAwake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kResetPeriod = 20s;

/// A bare X server blanks the screen by its own idle time.
void resetIdleTime() {
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_force_screen_saver(x11->connection(), XCB_SCREEN_SAVER_RESET);
        xcb_flush(x11->connection());
    }
}

/// A desktop has a screen saver of its own, and lifts the request when the process leaves the bus.
void inhibitScreenSaver() {
    // Without an address the bus library would try to start a bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString service = "org.freedesktop.ScreenSaver";
    auto request =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    QDBusConnection::sessionBus().send(request << QString("qiko") << QString("A lesson is being shown"));
}

} // namespace

void stayAwake(QObject& owner) {
    inhibitScreenSaver();
    resetIdleTime();
    auto* timer = new QTimer(&owner);
    timer->callOnTimeout(resetIdleTime);
    timer->start(kResetPeriod);
}
