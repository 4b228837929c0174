#pragma once

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

struct xcb_connection_t;

/// An X server of its own, without a window manager, for running programs in a real window.
class VirtualScreen {
public:
    /// The colour where no window has painted.
    static constexpr quint32 kGround = 0xFE01FD;
    static constexpr std::chrono::milliseconds kPatience{60'000};

    /// Whether the server's picture is also mapped into this process, to be watched without asking the
    /// server.
    enum class Framebuffer { Served, Mapped };

    /// Throws when the server does not start.
    explicit VirtualScreen(QSize size, Framebuffer framebuffer = Framebuffer::Served);
    ~VirtualScreen();

    /// Starts a program on this screen, with a sound device that discards what it plays. It is killed with
    /// the screen.
    QProcess& start(const QString& program, const QStringList& arguments = {});
    /// Runs xdotool with these words, such as "key Return", and gives its output.
    QString xdotool(const QString& words);
    /// As 0xRRGGBB.
    quint32 pixel(QPoint point) const;
    /// The picture as the server holds it at this moment, without a copy; only with a mapped framebuffer.
    QImage frame() const;

    /// Waits in real time; false when the condition never held.
    static bool eventually(const std::function<bool()>& condition);

private:
    void mapFramebuffer();

    std::unique_ptr<QTemporaryDir> _framebufferFolder;
    uchar* _framebuffer = nullptr;
    qsizetype _framebufferSize = 0;
    QImage _frame;
    QProcess _server;
    QString _display;
    xcb_connection_t* _connection = nullptr;
    std::vector<std::unique_ptr<QProcess>> _programs;
};
