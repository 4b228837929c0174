/*
 * Runs one of three trials named on the command line: random input to a player in this process,
 * power cuts to a player in another, or simulated hours of lessons with the memory held to limits.
 * A trial fails by returning false or by throwing, and `main` turns both into a failing exit
 * status. Random input and power cuts follow from their seed, though the moment of a cut also
 * depends on how long lessons take on this machine.
 */
#include "platform/device/Application.h"
#include "soak/Classroom.h"
#include "soak/RandomInput.h"
#include "soak/SchoolDay.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <iostream>

#include <unistd.h>

namespace {

constexpr int kInputsPerRun = 2500;
constexpr int kInputsPerEscape = 250;
/// A stretch that takes longer than this hangs, and the alarm ends the program.
constexpr unsigned kSecondsPerStretch = 300;

// Spreads the settings over successive seeds: 4 gives 512x384, Android and Wi-Fi; 8 gives 683x384,
// Android and no Wi-Fi. Wi-Fi is off only together with Android, as multiples of 8 are multiples
// of 4.
Driver::Options optionsFor(quint64 seed) {
    static const QSize kScreens[] = {{640, 360}, {512, 384}, {683, 384}};
    return {.application = Application::besideProgram("app"),
            .site = Application::besideProgram("site"),
            .size = kScreens[seed % std::size(kScreens)],
            .seed = seed,
            .date = QDate(2026, 3, 18),
            .android = seed % 4 == 0,
            .wifi = seed % 8 != 0};
}

bool randomInput(quint64 seed, int inputs) {
    QMap<QString, int> visits;
    // `inputs` is a least number, as a run is not shortened to fit: 3000 takes two full runs of
    // 2500 if no player exits early.
    for (int given = 0; given < inputs; ++seed) {
        const QString script = QDir::temp().filePath(QString("qiko-random-%1.txt").arg(seed));
        std::cout << "seed " << seed << ", replay in " << script.toStdString() << std::endl;
        RandomInput child(optionsFor(seed), script);
        while (child.inputsGiven() < kInputsPerRun && !child.driver().exited()) {
            // Each call replaces the alarm before it, so the limit holds for one `wander` with its
            // `escape`. The signal ends the program at once and the script stays for the replay.
            alarm(kSecondsPerStretch);
            child.wander(kInputsPerEscape);
            if (!child.escape()) {
                std::cout << "trapped in " << child.driver().scenes().join(" > ").toStdString() << '\n';
                return false;
            }
        }
        if (!child.missing().isEmpty()) {
            std::cout << "missing: " << child.missing().join(' ').toStdString() << '\n';
            return false;
        }
        given += child.inputsGiven();
        for (const auto& [scene, count] : child.visits().asKeyValueRange())
            visits[scene] += count;
        // Reached only by a run that passed; the failures above leave their script in place.
        QFile::remove(script);
    }
    for (const auto& [scene, count] : visits.asKeyValueRange())
        std::cout << scene.toStdString() << ' ' << count << '\n';
    return true;
}

/// Every box has its power cut in its first start, and then twice more.
bool powerCuts(quint64 seed, int cuts) {
    constexpr int kCutsPerBox = 3;
    const auto newBox = [] {
        return std::make_unique<Classroom>(Application::besideProgram("bin/qiko-drive"),
                                           Application::besideProgram("site"));
    };
    auto box = newBox();
    // Two undisturbed lessons measure how long a first start and a later one take, which bounds
    // the moments of the cuts.
    const auto firstLesson = box->giveLesson(0, {});
    const auto laterLesson = box->giveLesson(1, {});

    std::mt19937_64 chance(seed);
    for (int cut = 0; cut < cuts; ++cut) {
        // Also the number of the cut within its box: 0 means a new home, while 1 and 2 go on with
        // the data that earlier cuts left.
        const int lesson = cut % kCutsPerBox;
        if (lesson == 0)
            box = newBox();
        // If the first lesson took 20000 ms, the cut comes between 0 and 19999 ms after the start.
        const std::chrono::milliseconds moment(chance() % (lesson == 0 ? firstLesson : laterLesson).count());
        box->giveLesson(lesson, {.powerCutAfter = moment});
        box->checkNothingIsLost();
    }
    std::cout << cuts << " power cuts lost nothing\n";
    return true;
}

bool schoolDay(int hours) {
    constexpr double kMostGrowth = 1.1, kMostMemory = 160;
    // The server's memory is not the player's.
    QProcess server;
    const QTemporaryDir state;
    Driver::Options options = optionsFor(1);
    server.start(Application::besideProgram("bin/qiko-server"),
                 {"--site", options.site, "--port", "0", "--state", state.path()});
    // Declared after `state`, so the server has ended before its folder is deleted.
    const auto stopServer = qScopeGuard([&] {
        server.terminate();
        server.waitForFinished();
    });
    // The first output is the address, printed once the server listens.
    if (!server.waitForReadyRead())
        throw std::runtime_error("the stand-in did not start");
    options.server = server.readLine().trimmed();
    // The server is started without a date and takes the machine's, so the player needs the same.
    options.date = QDate::currentDate();
    options.size = {1920, 1080};
    options.web = false;
    Driver driver(options);
    // At least one hour, since `first` and `last` below need a figure.
    const QList<double> memory = teachFor(driver, std::max(hours, 1));
    std::cout << "MiB after each hour:";
    for (const double figure : memory)
        std::cout << ' ' << qRound(figure);
    std::cout << "; at most " << qRound(peakMemory()) << '\n';
    // 120 MiB after the first hour allows 132 after the last. With a single hour the two are the
    // same figure, and the peak alone decides.
    return memory.last() <= memory.first() * kMostGrowth && peakMemory() <= kMostMemory;
}

bool run(const QStringList& words) {
    if (words.size() == 3 && words[0] == "random")
        return randomInput(words[1].toULongLong(), words[2].toInt());
    if (words.size() == 3 && words[0] == "cuts")
        return powerCuts(words[1].toULongLong(), words[2].toInt());
    if (words.size() == 2 && words[0] == "day")
        return schoolDay(words[1].toInt());
    throw std::runtime_error("expected: random FIRST_SEED INPUTS | cuts SEED COUNT | day HOURS");
}

} // namespace

int main(int argc, char** argv) {
    const Application application(argc, argv, Application::Output::None);
    try {
        return run(QCoreApplication::arguments().mid(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << "qiko-soak: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
