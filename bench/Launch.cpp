// The real program in a real window: its launch, and what it costs on the resting main menu.

#include "Bench.h"

#include "server/StandIn.h"
#include "support/Paths.h"
#include "support/VirtualScreen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QTemporaryDir>
#include <QThread>

namespace {

constexpr int kDesignWidth = 1280;
constexpr int kLaunches = 7;
constexpr int kSettlingSeconds = 5;
constexpr int kRestingSeconds = 15;
constexpr int kPollMicroseconds = 1000;
constexpr QRgb kEmptyWindowColour = 0xFF008080;
/// Points of the start screen's scenery that nothing covers while it comes in: the sun, the sky, a hill and
/// the grass, from the top of the screen to the bottom. A blank frame, or one half painted, has not all of
/// them.
const std::array<std::pair<QPoint, quint32>, 4> kScenery{{
    {{109, 120}, 0xFFC83D},
    {{640, 5}, 0x90D2F0},
    {{200, 450}, 0xA9DCC3},
    {{615, 703}, 0x5BB56A},
}};

/// A fresh installation with its stand-in.
struct Player {
    QTemporaryDir home;
    StandIn server{{Paths::site}};
    QString program = QString(Paths::bin) + "/qiko";
    QStringList arguments{"--home", home.path(), "--server", server.baseAddress()};
};

/// In milliseconds from the program's start to the first frame of the server's own picture that shows what is
/// asked, polled every millisecond on a fresh server, as someone watching the screen would see it.
double timeToPicture(const QString& program, const QStringList& arguments,
                     const std::function<bool(const QImage&)>& shown) {
    VirtualScreen screen(Bench::kScreen, VirtualScreen::Framebuffer::Mapped);
    const QImage frame = screen.frame();
    QElapsedTimer timer;
    timer.start();
    QProcess& process = screen.start(program, arguments);
    while (!shown(frame)) {
        if (timer.elapsed() > VirtualScreen::kPatience.count())
            throw std::runtime_error("no picture came");
        QThread::usleep(kPollMicroseconds);
    }
    const double time = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    // Let the player close its databases as it would, so that the next start is an ordinary one.
    process.terminate();
    process.waitForFinished();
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
    const Player player;
    const auto emptyWindowShown = [](const QImage& frame) {
        return frame.pixel(frame.width() / 2, frame.height() / 2) == kEmptyWindowColour;
    };
    const auto sceneryShown = [](const QImage& frame) {
        return std::ranges::all_of(kScenery, [&](const auto& point) {
            const QPoint pixel = point.first * frame.width() / kDesignWidth;
            return (frame.pixel(pixel) & 0xFFFFFF) == point.second;
        });
    };
    std::vector<double> empty(kLaunches), scenery(kLaunches);
    for (int run = 0; run < kLaunches; ++run) {
        empty[run] =
            timeToPicture(QCoreApplication::applicationDirPath() + "/empty-window", {}, emptyWindowShown);
        scenery[run] = timeToPicture(player.program, player.arguments, sceneryShown);
    }
    const double emptyTime = Bench::percentile(empty, 0.5), sceneryTime = Bench::percentile(scenery, 0.5);
    std::fprintf(stderr, "An empty window shows after %.0f ms, the start screen's scenery after %.0f ms.\n",
                 emptyTime, sceneryTime);
    Bench::report("launch.first-picture", sceneryTime / emptyTime, "windows", 1.6);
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
    Bench::report("rest.memory", Bench::residentMebibytes(process.processId()), "MiB", 80);
}

namespace {

/// Waits, polling the mapped picture every millisecond, until every point of the design's pixels has its
/// colour.
double millisecondsUntil(const VirtualScreen& screen, const std::vector<std::pair<QPoint, quint32>>& points,
                         const char* what) {
    const QImage frame = screen.frame();
    QElapsedTimer timer;
    timer.start();
    while (!std::ranges::all_of(points, [&](const auto& point) {
        return (frame.pixel(point.first * frame.width() / kDesignWidth) & 0xFFFFFF) == point.second;
    })) {
        if (timer.elapsed() > VirtualScreen::kPatience.count())
            throw std::runtime_error(std::string(what) + " never came");
        QThread::usleep(kPollMicroseconds);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

BENCHMARK(firstDocument) {
    constexpr quint32 kSun = 0xFFC83D, kCream = 0xFBEFD3, kHeading = 0x1F7A8C;
    constexpr double kLimit = 1000;
    VirtualScreen screen(Bench::kScreen, VirtualScreen::Framebuffer::Mapped);
    const Player player;
    screen.start(player.program, player.arguments);
    // The course of old, whose study menu holds the teaching documents.
    awaitColor(screen, {580, 636}, kSun, "the start button");
    screen.xdotool("key Return");
    awaitColor(screen, {700, 185}, kSun, "the focused course");
    screen.xdotool("key Down sleep 0.5 key Return");
    QThread::sleep(kSettlingSeconds);
    screen.xdotool("key Return sleep 2 key Down sleep 0.7 key Down sleep 0.7 key Down sleep 0.7 key Return");
    // The list of documents: its back button, and the wall where the document's heading will be.
    millisecondsUntil(screen, {{{60, 40}, kSun}, {{1000, 60}, kCream}}, "the list of documents");
    QThread::sleep(1);

    // The first document of a run also loads and starts the web engine.
    QElapsedTimer timer;
    timer.start();
    screen.xdotool("key Return");
    const double wait =
        static_cast<double>(timer.nsecsElapsed()) / 1e6 +
        millisecondsUntil(screen, {{{1000, 60}, kHeading}, {{900, 100}, kHeading}}, "the document");
    Bench::report("study-menu.document.first-text", wait, "ms", kLimit);
}
