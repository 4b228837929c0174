// The script language of the driver.

#include "drive/Driver.h"

#include "platform/core/Loop.h"

#include <cmath>
#include <map>

namespace {

// Fits an int of 32 bits, so the rounding in number() cannot overflow.
constexpr int kLargestNumber = 1'000'000'000;

struct CommandError {
    QString message;
};

/// The rest of a line after the command's name.
class Arguments {
public:
    // The line is kept in two forms: `text` with its inner spaces as typed, for names and text,
    // and the single words for keys and numbers.
    explicit Arguments(const QString& text)
        : text(text), _words(text.simplified().split(' ', Qt::SkipEmptyParts)) {}

    qsizetype count() const { return _words.size(); }

    // Neither this nor number() checks the index. They rely on run() having compared the count of
    // words with the usage.
    Key key(int index) const {
        if (const auto key = Driver::keyNamed(_words[index]))
            return *key;
        throw CommandError{"no such key: " + _words[index]};
    }

    int number(int index) const {
        bool valid = false;
        const double value = _words[index].toDouble(&valid);
        if (!valid || !(value >= 0 && value <= kLargestNumber))
            throw CommandError{"expected a number from 0 up: " + _words[index]};
        return static_cast<int>(std::lround(value));
    }

    const QString text;

private:
    QStringList _words;
};

struct Command {
    /// One word for each argument; "..." stands for the rest of the line.
    QString usage;
    void (*run)(Driver&, const Arguments&);
};

void until(Driver& driver, const Arguments& given) {
    if (!driver.until(given.text))
        throw CommandError{QString("%1 never got the keys; %2 has them").arg(given.text, driver.keyOwner())};
}

void shot(Driver& driver, const Arguments& given) {
    if (!driver.shot(given.text))
        throw CommandError{"cannot write " + given.text};
}

void fault(Driver& driver, const Arguments& given) {
    using enum StandIn::Fault;
    static const QMap<QString, StandIn::Fault> kFaults{
        {"none", None},         {"refuse", Refuse},   {"stall", Stall},    {"cut", CutShort},
        {"nonsense", Nonsense}, {"trickle", Trickle}, {"endless", Endless}};
    if (!driver.standIn() || !kFaults.contains(given.text))
        throw CommandError{"expected the driver's own stand-in, and one of " + kFaults.keys().join(", ")};
    driver.standIn()->setFault(kFaults[given.text]);
    // Both expectations are set anew each time, so "fault none" clears them again. It also
    // overrides an earlier "trickle on".
    Loop::expectStalls(kFaults[given.text] == Stall);
    Loop::expectTrickles(kFaults[given.text] == Trickle || kFaults[given.text] == Endless);
}

// Sets the expectation by itself, without a fault, so it works with a server of one's own too.
void trickle(Driver&, const Arguments& given) {
    if (given.text != "on" && given.text != "off")
        throw CommandError{"expected on or off"};
    Loop::expectTrickles(given.text == "on");
}

using Given = const Arguments&;
// The usage is more than help: run() counts its words to learn how many arguments a command takes.
// "state" has nothing to do, since execute() answers with the state after any command.
const std::map<QString, Command> kCommands{
    {"press", {"KEY", [](Driver& driver, Given given) { driver.press(given.key(0)); }}},
    {"down", {"KEY", [](Driver& driver, Given given) { driver.down(given.key(0)); }}},
    {"up", {"KEY", [](Driver& driver, Given given) { driver.up(given.key(0)); }}},
    {"hold", {"KEY MS", [](Driver& driver, Given given) { driver.hold(given.key(0), given.number(1)); }}},
    {"wait", {"MS", [](Driver& driver, Given given) { driver.wait(given.number(0)); }}},
    {"until", {"SCENE", until}},
    {"type", {"TEXT...", [](Driver& driver, Given given) { driver.type(given.text); }}},
    {"click",
     {"X Y", [](Driver& driver, Given given) { driver.click(QPointF(given.number(0), given.number(1))); }}},
    {"deactivate", {"", [](Driver& driver, Given) { driver.deactivate(); }}},
    {"activate", {"", [](Driver& driver, Given) { driver.activate(); }}},
    {"fault", {"KIND", fault}},
    {"trickle", {"ON|OFF", trickle}},
    {"shot", {"FILE...", shot}},
    {"state", {"", [](Driver&, Given) {}}},
};

void run(Driver& driver, const QString& line) {
    const QString name = line.simplified().section(' ', 0, 0);
    const auto found = kCommands.find(name);
    if (found == kCommands.end())
        throw CommandError{"no such command: " + name};
    const Command& command = found->second;
    // Cutting by the length of the name works because execute() has trimmed the line, so the name
    // stands at its start.
    const Arguments given(line.mid(name.size()).trimmed());
    // Arguments serves here to count the words of the usage. "hold ok" has one where "KEY MS" has
    // two, and the answer is "expected: hold KEY MS". A usage that ends in "..." needs at least
    // one word.
    if (command.usage.endsWith("...") ? given.count() == 0
                                      : given.count() != Arguments(command.usage).count())
        throw CommandError{QString("expected: %1 %2").arg(name, command.usage).trimmed()};
    command.run(driver, given);
}

} // namespace

std::optional<QJsonObject> Driver::execute(const QString& line) {
    const QString command = line.trimmed();
    // Blank lines and comments get no answer at all, so a caller must not wait for one.
    if (command.isEmpty() || command.startsWith('#'))
        return std::nullopt;
    try {
        run(*this, command);
        return state();
    } catch (const CommandError& error) {
        // A failed command still reports the state, which shows how far it came: "until" has let
        // time pass before it gives up. Other exceptions are not caught here.
        QJsonObject answer = state();
        answer["ok"] = false;
        answer["error"] = error.message;
        return answer;
    }
}
