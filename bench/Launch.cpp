// The real program in a real window: its launch, and what it costs on the resting main menu.

#include "Bench.h"

#include "server/StandIn.h"
#include "support/Paths.h"
#include "support/VirtualScreen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>
#include <QThread>

namespace {

constexpr int kDesignWidth = 1280;
constexpr int kLaunches = 7;
constexpr int kSettlingSeconds = 5;
constexpr int kRestingSeconds = 15;

/// A fresh installation with its stand-in.
struct Player {
    QTemporaryDir home;
    StandIn server{{Paths::site}};
    QString program = QString(Paths::bin) + "/qiko";
    QStringList arguments{"--home", home.path(), "--server", server.baseAddress()};
};

void awaitCovered(const VirtualScreen& screen, bool covered) {
    if (!VirtualScreen::eventually([&] {
            return (screen.pixel({0, 0}) != VirtualScreen::kGround) == covered;
        }))
        throw std::runtime_error(covered ? "no picture came" : "the window stayed");
}

double timeToPicture(VirtualScreen& screen, const QString& program, const QStringList& arguments) {
    QElapsedTimer timer;
    timer.start();
    QProcess& process = screen.start(program, arguments);
    awaitCovered(screen, true);
    const auto time = static_cast<double>(timer.nsecsElapsed());
    process.terminate();
    process.waitForFinished();
    awaitCovered(screen, false);
    return time;
}

void awaitColor(const VirtualScreen& screen, QPoint designPoint, quint32 color, const char* what) {
    const QPoint point = designPoint * Bench::kScreen.width() / kDesignWidth;
    if (!VirtualScreen::eventually([&] { return screen.pixel(point) == color; }))
        throw std::runtime_error(std::string(what) + " never came");
    // The keys come on when everything has slid into its place.
    QThread::sleep(1);
}

/// Logs in, answers the course question and shows every page once.
void walkRoundTheMainMenu(VirtualScreen& screen) {
    constexpr quint32 kSun = 0xFFC83D;
    constexpr int kPages = 4;
    awaitColor(screen, {580, 636}, kSun, "the start button");
    screen.xdotool("key Return");
    awaitColor(screen, {700, 185}, kSun, "the focused course");
    screen.xdotool("key Return");
    QThread::sleep(kSettlingSeconds);
    screen.xdotool("key Up" + QString(" sleep 1.5 key Right").repeated(kPages));
    awaitColor(screen, {300, 692}, kSun, "the first menu item");
}

/// Of all the threads of a process.
double processorSeconds(const QProcess& process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock) != 0 ||
        clock_gettime(clock, &time) != 0)
        throw std::runtime_error("the player has gone");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

BENCHMARK(launch) {
    VirtualScreen screen(Bench::kScreen);
    const Player player;
    std::vector<double> ratios(kLaunches);
    for (double& ratio : ratios) {
        const double empty =
            timeToPicture(screen, QCoreApplication::applicationDirPath() + "/empty-window", {});
        ratio = timeToPicture(screen, player.program, player.arguments) / empty;
    }
    Bench::report("launch.first-picture", Bench::percentile(ratios, 0.5), "windows", 2.5);
}

BENCHMARK(rest) {
    VirtualScreen screen(Bench::kScreen);
    const Player player;
    const QProcess& process = screen.start(player.program, player.arguments);
    walkRoundTheMainMenu(screen);
    QThread::sleep(kSettlingSeconds);

    const double before = processorSeconds(process);
    QThread::sleep(kRestingSeconds);
    Bench::report("rest.processor", (processorSeconds(process) - before) / kRestingSeconds * 100, "%", 0.8);
    Bench::report("rest.memory", Bench::residentMebibytes(process.processId()), "MiB", 100);
}
