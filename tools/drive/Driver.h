#pragma once

#include "platform/device/OffscreenWindow.h"
#include "platform/input/InputEvents.h"
#include "server/StandIn.h"

#include <QDate>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

/// One run of the real player, without a window or a sound device, under the hand-stepped clock. Nothing is
/// painted unless it is asked for. A process holds one driver at a time.
class Driver {
public:
    static constexpr int kPatience = 120'000;

    struct Options {
        QString application;
        /// The stand-in's document root.
        QString site;
        /// Empty for a fresh temporary folder.
        QString home;
        /// Empty for the application folder's own settings.
        QString config;
        /// Empty to run a stand-in.
        QString server;
        QSize size{1280, 720};
        quint64 seed = 1;
        QDate date = QDate::currentDate();
        bool android = false;
        bool wifi = true;
        /// Without it no web page opens; the engine works in real time and is slow to start.
        bool web = true;
        /// Without the start screen and the music, for a test that opens a scene itself.
        bool bare = false;
    };

    /// Launches the player. Throws `std::runtime_error` for settings or a site that cannot be used.
    explicit Driver(Options options);
    /// Shuts the player down in order and ends the run.
    ~Driver();

    /// Carries out one line of a script and gives its answer; none for a blank line or a comment.
    std::optional<QJsonObject> execute(const QString& line);
    /// "ok", "back", "menu", "left", "right", "up" or "down".
    static std::optional<Key> keyNamed(const QString& name);

    // Input takes no time, except for `hold`, and is ignored once the player has exited.
    void press(Key key);
    void down(Key key);
    void up(Key key);
    void hold(Key key, int milliseconds);
    void type(const QString& text);
    /// In the display's pixels.
    void click(QPointF position);
    void activate();
    void deactivate();
    /// As if the window were closed.
    void close();

    void wait(int milliseconds);
    /// Steps the clock until the condition holds; false when it never did in that time.
    bool until(const std::function<bool()>& condition, int milliseconds = kPatience);
    /// The same until a scene of that class owns the keys.
    bool until(const QString& scene);

    QStringList scenes() const;
    QString keyOwner() const;
    QString toast() const;
    QStringList texts() const;
    bool exited() const;
    /// The answer to a command. It empties the journal.
    QJsonObject state();
    bool shot(const QString& path) { return _window.savePng(path); }
    /// Null when the options name a server.
    StandIn* standIn() { return _standIn ? &*_standIn : nullptr; }
    OffscreenWindow& window() { return _window; }

    /// Called after every frame's logic.
    std::function<void()> afterFrame;

private:
    /// Ends the run before the home and the stand-in go, also when the launch throws.
    struct RunEnd {
        ~RunEnd();
    };

    void deliver(const std::function<void()>& input);

    QTemporaryDir _freshHome;
    std::optional<StandIn> _standIn;
    RunEnd _runEnd;
    OffscreenWindow _window;
};
