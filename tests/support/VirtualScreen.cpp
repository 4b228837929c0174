/*
 * Runs an Xvfb process and keeps one xcb connection to it, while the programs started here reach
 * it through DISPLAY. The constructor's order matters: the server reports its display number, the
 * connection opens, the ground is painted, and then the picture may be mapped. Pixels are then
 * read either by a request to the server or straight from the shared mapping.
 */
#include "support/VirtualScreen.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPoint>
#include <QThread>
#include <QtEndian>

#include <sys/mman.h>
#include <xcb/xcb.h>

namespace {

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

/// The fields of the header of the dump that the server keeps its picture in, as big-endian words.
enum DumpField {
    // Each value is the index of a 32-bit word, so the width, at 4, begins at byte 16.
    kHeaderSize = 0,
    kWidth = 4,
    kHeight = 5,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kColours = 19,
    // The number of words rather than a field; a file below 100 bytes cannot hold the header.
    kFields = 25,
};
constexpr int kColourEntrySize = 12;

} // namespace

VirtualScreen::VirtualScreen(QSize size, Framebuffer framebuffer) {
    const QString format = QString("%1x%2x24").arg(size.width()).arg(size.height());
    // With -displayfd the server picks a free display itself and writes its number to standard
    // output once it is ready, so several screens can run side by side.
    QStringList arguments{"-displayfd", "1", "-screen", "0", format, "-noreset", "-nolisten", "tcp"};
    if (framebuffer == Framebuffer::Mapped) {
        _framebufferFolder = std::make_unique<QTemporaryDir>();
        arguments << "-fbdir" << _framebufferFolder->path();
    }
    _server.start("Xvfb", arguments);
    while (!_server.canReadLine()) {
        // Also returns false when the server exits early, so its error text is thrown without
        // waiting out the patience.
        if (!_server.waitForReadyRead(kPatience.count()))
            throw std::runtime_error("Xvfb did not start: " + _server.readAllStandardError().toStdString());
    }
    _display = ':' + _server.readLine().trimmed();
    _connection = xcb_connect(qPrintable(_display), nullptr);
    if (xcb_connection_has_error(_connection))
        throw std::runtime_error("Xvfb refused the connection");
    // Setting the background paints nothing by itself. The clear does, and its zero width and
    // height stand for the rest of the window.
    xcb_change_window_attributes(_connection, rootOf(_connection), XCB_CW_BACK_PIXEL, &kGround);
    xcb_clear_area(_connection, 0, rootOf(_connection), 0, 0, 0, 0);
    // Its reply tells that the ground has been painted.
    pixel({0, 0});
    if (_framebufferFolder)
        mapFramebuffer();
}

VirtualScreen::~VirtualScreen() {
    // The programs go first, while their display still exists.
    for (const auto& program : _programs) {
        program->kill();
        program->waitForFinished();
    }
    xcb_disconnect(_connection);
    _server.terminate();
    _server.waitForFinished();
    if (_framebuffer)
        munmap(_framebuffer, static_cast<size_t>(_framebufferSize));
}

void VirtualScreen::mapFramebuffer() {
    QFile dump(_framebufferFolder->filePath("Xvfb_screen0"));
    if (!dump.open(QIODevice::ReadOnly) || dump.size() < kFields * 4)
        throw std::runtime_error("Xvfb keeps no picture in " + dump.fileName().toStdString());
    _framebufferSize = dump.size();
    // A shared mapping shows what the server draws later, and it stays valid after the file is
    // closed at the end of this method.
    void* memory =
        mmap(nullptr, static_cast<size_t>(_framebufferSize), PROT_READ, MAP_SHARED, dump.handle(), 0);
    if (memory == MAP_FAILED)
        throw std::runtime_error("Cannot map the picture of Xvfb");
    _framebuffer = static_cast<uchar*>(memory);
    const auto field = [this](DumpField index) {
        return static_cast<qsizetype>(qFromBigEndian<quint32>(_framebuffer + 4 * index));
    };
    // The pixels come after the header and the colour table: a header of 160 bytes and 256 colours
    // put them at 160 + 256 * 12 = 3232.
    const qsizetype start = field(kHeaderSize) + field(kColours) * kColourEntrySize;
    const QSize size(static_cast<int>(field(kWidth)), static_cast<int>(field(kHeight)));
    if (field(kBitsPerPixel) != 32 || start + field(kBytesPerLine) * size.height() > _framebufferSize)
        throw std::runtime_error("The picture of Xvfb has an unknown layout");
    // The image borrows the mapping, so no copy of it may be read once the screen is destroyed.
    // The const pointer makes QImage copy before a write, as the pages are read-only.
    _frame = QImage(static_cast<const uchar*>(_framebuffer + start), size.width(), size.height(),
                    field(kBytesPerLine), QImage::Format_RGB32);
}

QImage VirtualScreen::frame() const {
    if (_frame.isNull())
        throw std::runtime_error("The picture of this screen is not mapped");
    return _frame;
}

QProcess& VirtualScreen::start(const QString& program, const QStringList& arguments) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", _display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("SDL_AUDIODRIVER", "disk");
    environment.insert("SDL_DISKAUDIOFILE", "/dev/null");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    // Held by pointer, so the returned reference stays valid when later programs make the vector
    // grow.
    QProcess& process = *_programs.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(environment);
    // Standard output is not forwarded, as xdotool() reads it from the process.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(kPatience.count()))
        throw std::runtime_error("Cannot start " + program.toStdString());
    return process;
}

QString VirtualScreen::xdotool(const QString& words) {
    // Splits at each space, so a single argument cannot contain one.
    QProcess& tool = start("xdotool", words.split(' '));
    tool.waitForFinished(kPatience.count());
    return tool.readAllStandardOutput();
}

quint32 VirtualScreen::pixel(QPoint point) const {
    const auto request =
        xcb_get_image(_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, rootOf(_connection),
                      static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()), 1, 1, ~0U);
    // xcb allocates the reply with malloc, hence free as the deleter. It is null on an error, such
    // as a point outside the screen.
    const std::unique_ptr<xcb_get_image_reply_t, void (*)(void*)> reply(
        xcb_get_image_reply(_connection, request, nullptr), std::free);
    if (!reply)
        throw std::runtime_error("Cannot read the screen");
    // The top byte of a 24-bit pixel is padding.
    return qFromUnaligned<quint32>(xcb_get_image_data(reply.get())) & 0xFFFFFF;
}

bool VirtualScreen::eventually(const std::function<bool()>& condition) {
    // Sleeps without running an event loop, so the condition has to fetch fresh state itself.
    for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired(); QThread::msleep(1)) {
        if (condition())
            return true;
    }
    return false;
}
