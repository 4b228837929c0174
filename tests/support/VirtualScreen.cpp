#include "support/VirtualScreen.h"

#include <QDeadlineTimer>
#include <QPoint>
#include <QThread>
#include <QtEndian>

#include <xcb/xcb.h>

namespace {

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

} // namespace

VirtualScreen::VirtualScreen(QSize size) {
    const QString format = QString("%1x%2x24").arg(size.width()).arg(size.height());
    _server.start("Xvfb", {"-displayfd", "1", "-screen", "0", format, "-noreset", "-nolisten", "tcp"});
    while (!_server.canReadLine()) {
        if (!_server.waitForReadyRead(kPatience.count()))
            throw std::runtime_error("Xvfb did not start: " + _server.readAllStandardError().toStdString());
    }
    _display = ':' + _server.readLine().trimmed();
    _connection = xcb_connect(qPrintable(_display), nullptr);
    if (xcb_connection_has_error(_connection))
        throw std::runtime_error("Xvfb refused the connection");
    xcb_change_window_attributes(_connection, rootOf(_connection), XCB_CW_BACK_PIXEL, &kGround);
    xcb_clear_area(_connection, 0, rootOf(_connection), 0, 0, 0, 0);
    // Its reply tells that the ground has been painted.
    pixel({0, 0});
}

VirtualScreen::~VirtualScreen() {
    for (const auto& program : _programs) {
        program->kill();
        program->waitForFinished();
    }
    xcb_disconnect(_connection);
    _server.terminate();
    _server.waitForFinished();
}

QProcess& VirtualScreen::start(const QString& program, const QStringList& arguments) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", _display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("SDL_AUDIODRIVER", "disk");
    environment.insert("SDL_DISKAUDIOFILE", "/dev/null");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    QProcess& process = *_programs.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(kPatience.count()))
        throw std::runtime_error("Cannot start " + program.toStdString());
    return process;
}

QString VirtualScreen::xdotool(const QString& words) {
    QProcess& tool = start("xdotool", words.split(' '));
    tool.waitForFinished(kPatience.count());
    return tool.readAllStandardOutput();
}

quint32 VirtualScreen::pixel(QPoint point) const {
    const auto request =
        xcb_get_image(_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, rootOf(_connection),
                      static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()), 1, 1, ~0U);
    const std::unique_ptr<xcb_get_image_reply_t, void (*)(void*)> reply(
        xcb_get_image_reply(_connection, request, nullptr), std::free);
    if (!reply)
        throw std::runtime_error("Cannot read the screen");
    return qFromUnaligned<quint32>(xcb_get_image_data(reply.get())) & 0xFFFFFF;
}

bool VirtualScreen::eventually(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired(); QThread::msleep(1)) {
        if (condition())
            return true;
    }
    return false;
}
