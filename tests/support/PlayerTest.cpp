#include "support/PlayerTest.h"

#include <QDir>

namespace {

constexpr QSize kDesignSize{1280, 720};

QString shotFolder() {
    return qEnvironmentVariable("QIKO_SHOTS");
}

// Throws on an unknown name, so a misspelt key ends the test at once.
Key keyNamed(const QString& name) {
    if (const auto key = Driver::keyNamed(name))
        return *key;
    throw std::invalid_argument("No such key: " + name.toStdString());
}

// Matches part of an entry, and lists all entries in the message if none matches.
testing::AssertionResult anyHolds(const QStringList& entries, const QString& text) {
    return testing::AssertionResult(!entries.filter(text).isEmpty())
           << "among: " << entries.join(" | ").toStdString();
}

} // namespace

PlayerTest::PlayerTest()
    : options{.application = Paths::app,
              .site = Paths::site,
              .home = home.path(),
              .size = shotFolder().isEmpty() ? kDesignSize : QSize(1920, 1080),
              .date = QDate(2026, 3, 18)} {}

PlayerTest::~PlayerTest() {
    // Has to come first, since it adds the last run's missing files to the list checked below.
    stop();
    _missing.removeDuplicates();
    EXPECT_THAT(_missing, testing::IsEmpty()) << "The application folder lacks these.";
}

// Starts the application on the first call, so a test must change the options before anything that
// calls this, such as press or click.
Driver& PlayerTest::driver() {
    if (!_driver) {
        // The address goes into a copy, so options.server stays empty and is filled in again at
        // each launch.
        Driver::Options launch = options;
        if (launch.server.isEmpty())
            launch.server = server().baseAddress();
        _driver = std::make_unique<Driver>(launch);
    }
    return *_driver;
}

StandIn& PlayerTest::server() {
    if (!_server)
        _server.emplace(StandIn::Options{options.site, home.filePath("server"), options.date});
    return *_server;
}

void PlayerTest::stop() {
    if (!_driver)
        return;
    // The journal is read after closing, so files missed during the shutdown are included.
    _driver->close();
    _missing += Journal::take(Journal::Topic::Missing);
    _driver.reset();
}

void PlayerTest::restart() {
    // Only the application is replaced; the server and the home stay, so the new run finds what
    // the earlier one stored.
    stop();
    driver();
}

void PlayerTest::press(const QString& keys, int pause) {
    for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
        driver().press(keyNamed(key));
        wait(pause);
    }
}

void PlayerTest::hold(const QString& key, int milliseconds) {
    driver().hold(keyNamed(key), milliseconds);
    wait(kPause);
}

void PlayerTest::click(double x, double y) {
    // Callers give positions on the 1280 by 720 design. At 1920 by 1080 a click at 640, 360 lands
    // on 960, 540.
    driver().click(
        {x * options.size.width() / kDesignSize.width(), y * options.size.height() / kDesignSize.height()});
}

void PlayerTest::await(const std::function<bool()>& condition, const QString& what) {
    // The rest of a journey makes no sense from another place.
    if (!driver().until(condition)) {
        throw std::runtime_error(QString("%1 never came. Scenes: %2. Texts: %3")
                                     .arg(what, scenes().join(", "), driver().texts().join(" | "))
                                     .toStdString());
    }
}

void PlayerTest::until(const QString& name) {
    await([&] { return scene() == name; }, name);
    wait(kPause);
    // The scene may have moved on during the pause, and a picture would then carry the wrong name.
    if (scene() == name)
        shot(name);
}

void PlayerTest::untilShown(const QString& text) {
    await([&] { return static_cast<bool>(shows(text)); }, text);
}

void PlayerTest::shot(const QString& name) {
    if (!shotFolder().isEmpty()) {
        EXPECT_TRUE(QDir().mkpath(shotFolder()) && driver().shot(shotFolder() + '/' + name + ".png"));
    }
}

testing::AssertionResult PlayerTest::shows(const QString& text) {
    return anyHolds(driver().texts(), text);
}

QStringList PlayerTest::sounds() {
    return Journal::take(Journal::Topic::Sounds);
}

testing::AssertionResult PlayerTest::heard(const QString& name) {
    return anyHolds(sounds(), name);
}

QStringList PlayerTest::calls() {
    return Journal::take(Journal::Topic::Calls);
}

QStringList PlayerTest::takeMissing() {
    // Empties _missing as it returns it, so the destructor does not report these entries again.
    return std::exchange(_missing, {}) + Journal::take(Journal::Topic::Missing);
}
