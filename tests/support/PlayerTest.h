#pragma once

#include "drive/Driver.h"
#include "support/PlatformTest.h"

/// A journey through the whole player, in a fresh home, on a fixed date, against a stand-in of its own. The
/// player is launched by the first helper that needs it, so a test may first change `options`. The test fails
/// when the player asked the application folder for something that is missing.
///
/// When the environment variable QIKO_SHOTS names a folder, the player runs at 1920x1080 and `until` saves a
/// screenshot there, named after the scene's class.
class PlayerTest : public testing::Test {
protected:
    /// A teacher's pause between two keys; longer than a fade.
    static constexpr int kPause = 700;

    PlayerTest();
    ~PlayerTest() override;

    Driver& driver();
    /// The stand-in, for its faults and requests. It outlasts a restart, and is not used when `options` name
    /// a server.
    StandIn& server();
    /// Shuts the player down in order and launches it again in the same home, with the present `options`.
    void restart();

    /// Presses keys such as "down down ok", with a pause after each.
    void press(const QString& keys, int pause = kPause);
    void hold(const QString& key, int milliseconds = 1000);
    void type(const QString& text) { driver().type(text); }
    /// In the units of the 1280 by 720 design.
    void click(double x, double y);
    void wait(int milliseconds) { driver().wait(milliseconds); }
    /// Waits for a scene of that class to own the keys, and then pauses. Ends the test when none does.
    void until(const QString& scene);
    /// The same for a text to show.
    void untilShown(const QString& text);
    /// Saves a screenshot of that name, when screenshots are asked for.
    void shot(const QString& name);

    QString scene() { return driver().keyOwner(); }
    QStringList scenes() { return driver().scenes(); }
    QString toast() { return driver().toast(); }
    /// Whether a visible text holds `text`.
    testing::AssertionResult shows(const QString& text);
    /// The sounds started since the last call of this or of `heard`.
    QStringList sounds();
    /// Whether the name of one of `sounds` holds `name`.
    testing::AssertionResult heard(const QString& name);
    /// The calls of extensions since the last call of this.
    QStringList calls();
    /// What was found missing since the last call, which then does not fail the test.
    QStringList takeMissing();

    QTemporaryDir home;
    Driver::Options options;

private:
    void stop();
    void await(const std::function<bool()>& condition, const QString& what);

    std::optional<StandIn> _server;
    std::unique_ptr<Driver> _driver;
    QStringList _missing;
};
