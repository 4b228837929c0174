/*
 * Runs the application under a clock, a random seed and folders of the driver's choosing, and
 * reports what it shows and does. Input reaches it through deliver(), which runs the work that the
 * input posted and does nothing once the application has exited. Input by itself moves no time;
 * that happens in until(), step by step, and waiting and holding a key are built on it. Settings
 * go to shared places such as Device::current(), and have to be made before the launch.
 */
#include "drive/Driver.h"

#include "frame/Installation.h"
#include "frame/qiko.h"
#include "frame/ui/BaseScene.h"
#include "frame/ui/Toast.h"
#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/Run.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/input/Input.h"
#include "platform/io/Files.h"

#include <QJsonArray>

namespace {

// How a remote control repeats a held key.
constexpr int kRepeatDelay = 500;
constexpr int kRepeatPeriod = 50;
// A run starts at this hour of the given date, whatever the real time is.
const QTime kLessonTime(9, 0);

/// Notes every call in the journal, as the operation and its argument.
class RecordingExtension : public Extension {
public:
    // An operation without an entry in `replies` is still noted, and gets an invalid QVariant.
    explicit RecordingExtension(QVariantMap replies = {}) : _replies(std::move(replies)) {}

    QVariant call(const QString& operation, const QVariant& argument) override {
        Journal::note(Journal::Topic::Calls, operation + ' ' + argument.toString());
        return _replies.value(operation);
    }

private:
    QVariantMap _replies;
};

// The application learns of its network from the reply: type 1 with wifi, type 2 without.
void becomeAndroid(bool wifi) {
    Device& device = Device::current();
    device.manufacturer = "Android";
    const QString netStatus = wifi ? R"({"type":1})" : R"({"type":2})";
    device.extensions["com.velto.devinfo"] =
        make<RecordingExtension>(QVariantMap{{"getNetStatus", netStatus}});
    device.extensions["com.velto.videoplay"] = make<RecordingExtension>();
}

QJsonArray takeFromJournal(Journal::Topic topic) {
    return QJsonArray::fromStringList(Journal::take(topic));
}

} // namespace

Driver::RunEnd::~RunEnd() {
    Run::end();
}

Driver::Driver(Options options) : _window(options.size) {
    if (options.home.isEmpty())
        options.home = _freshHome.path();
    Files::setFolders(Files::foldersFor(options.application, options.home));
    Clock::setDateTime(QDateTime(options.date, kLessonTime));
    Random::seed(options.seed);
    Journal::enable();
    if (options.server.isEmpty()) {
        _standIn.emplace(StandIn::Options{options.site, options.home + "/server", options.date});
        options.server = _standIn->baseAddress();
    }
    Installation::configure(options.config, options.server);
    if (!options.web)
        Device::current().webPlugin.clear();
    if (options.android)
        becomeAndroid(options.wifi);
    // Launched like any input, so the work it posts is run before the constructor returns.
    deliver(options.bare ? qiko::launchBare : qiko::launch);
}

Driver::~Driver() {
    // The hook belongs to the driver's user and may refer to things that are already gone, so it
    // is dropped before anything else happens.
    afterFrame = nullptr;
    close();
}

std::optional<Key> Driver::keyNamed(const QString& name) {
    static const QMap<QString, Key> kKeys{{"ok", Key::Ok},     {"back", Key::Back},   {"menu", Key::Menu},
                                          {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},
                                          {"down", Key::Down}};
    return kKeys.contains(name) ? std::optional(kKeys[name]) : std::nullopt;
}

void Driver::deliver(const std::function<void()>& input) {
    if (exited())
        return;
    input();
    Loop::runPosted();
}

// No time passes between the two, so this is the shortest press there can be.
void Driver::press(Key key) {
    down(key);
    up(key);
}

void Driver::down(Key key) {
    deliver([key] { Input::keyDown(key); });
}

void Driver::up(Key key) {
    deliver([key] { Input::keyUp(key); });
}

void Driver::hold(Key key, int milliseconds) {
    const qint64 start = Clock::now();
    // Times are counted from the start of the hold, so a wait that runs over by part of a step
    // does not delay the later repeats. A time already past gives a wait that takes no step.
    const auto waitTill = [&](int time) { wait(static_cast<int>(start + time - Clock::now())); };
    down(key);
    // Holding for 600 ms sends the key down at 0, 500 and 550 and up at 600. A hold of 500 ms or
    // less has no repeats.
    for (int time = kRepeatDelay; time < milliseconds; time += kRepeatPeriod) {
        waitTill(time);
        down(key);
    }
    waitTill(milliseconds);
    up(key);
}

void Driver::type(const QString& text) {
    deliver([&] { Input::type(text); });
}

// Two deliveries, so what the pointer's going down posts is run before it goes up.
void Driver::click(QPointF position) {
    deliver([position] { Input::pointerDown(position); });
    deliver([position] { Input::pointerUp(position); });
}

void Driver::activate() {
    deliver(Input::activate);
}

void Driver::deactivate() {
    deliver(Input::deactivate);
}

void Driver::close() {
    deliver(Input::requestClose);
}

void Driver::wait(int milliseconds) {
    until([] { return false; }, milliseconds);
}

// Returns true as soon as the condition holds, and false when time is up or the application exits.
// The condition is tested before the time, so one that comes true with the last step still counts.
// With 0 ms the loop settles once and the clock stays put.
bool Driver::until(const std::function<bool()>& condition, int milliseconds) {
    const qint64 end = Clock::now() + milliseconds;
    if (condition())
        return true;
    deliver(Loop::settle);
    while (!condition()) {
        if (Clock::now() >= end || exited())
            return false;
        Clock::step();
        Loop::settle();
        // Called once for each step of the clock, after its work is done, but not after the
        // settling before the loop.
        if (afterFrame)
            afterFrame();
    }
    return true;
}

// Waits for the scene to own the keys, not just to be among the scenes, so that a key pressed next
// goes to it.
bool Driver::until(const QString& scene) {
    return until([&] { return keyOwner() == scene; });
}

QStringList Driver::scenes() const {
    return BaseScene::sceneNames();
}

QString Driver::keyOwner() const {
    return BaseScene::keyOwnerName();
}

QString Driver::toast() const {
    return Toast::currentText();
}

QStringList Driver::texts() const {
    return Display::root().visibleTexts();
}

bool Driver::exited() const {
    return Device::current().exited;
}

// The sounds, calls and missing files are taken from the journal, so ask for the state once per
// answer. "ok" starts as true, and execute() overwrites it after an error.
QJsonObject Driver::state() {
    return {{"ok", true},
            {"scenes", QJsonArray::fromStringList(scenes())},
            {"toast", toast()},
            {"texts", QJsonArray::fromStringList(texts())},
            {"sounds", takeFromJournal(Journal::Topic::Sounds)},
            {"calls", takeFromJournal(Journal::Topic::Calls)},
            {"missing", takeFromJournal(Journal::Topic::Missing)},
            {"exited", exited()}};
}
