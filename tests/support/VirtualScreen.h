#pragma once

#include <QProcess>
#include <QSize>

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

    /// Throws when the server does not start.
    explicit VirtualScreen(QSize size);
    ~VirtualScreen();

    /// Starts a program on this screen, with a sound device that discards what it plays. It is killed with
    /// the screen.
    QProcess& start(const QString& program, const QStringList& arguments = {});
    /// Runs xdotool with these words, such as "key Return", and gives its output.
    QString xdotool(const QString& words);
    /// As 0xRRGGBB.
    quint32 pixel(QPoint point) const;

    /// Waits in real time; false when the condition never held.
    static bool eventually(const std::function<bool()>& condition);

private:
    QProcess _server;
    QString _display;
    xcb_connection_t* _connection = nullptr;
    std::vector<std::unique_ptr<QProcess>> _programs;
};
