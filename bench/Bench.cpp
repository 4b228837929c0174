#include "Bench.h"

#include "platform/core/Run.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "server/StandIn.h"
#include "support/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <map>
#include <sched.h>

namespace {

// Odd, so that the median is a real middle sample: ceil(0.5 * 301) - 1 is index 150, with 150
// samples on either side.
constexpr int kBlitSamples = 301;

/// In milliseconds.
double blitTime = 0;
bool failed = false;

// A static inside a function, because add() is called from static initialisers of other files,
// whose order is not fixed; a global map might not exist yet. The map sorts by name, so that is
// the order of the runs.
std::map<QString, void (*)()>& benchmarks() {
    static std::map<QString, void (*)()> all;
    return all;
}

std::vector<void (*)()>& measuresAfterAll() {
    static std::vector<void (*)()> all;
    return all;
}

/// In milliseconds.
double processorTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Of every thread of the player: the pools that scale, convert, decode and mix count as much as the main
/// thread, which on one core waits for them. The stand-in's threads, which are the server's, do not.
double playerTime() {
    return processorTime() - StandIn::processorTime();
}

// Both images have the same opaque format, so drawing copies without converting or blending. The
// median keeps a few disturbed samples out of the unit.
double measureBlit() {
    QImage source(Bench::kScreen, QImage::Format_RGB32);
    source.fill(Qt::darkCyan);
    QImage screen(Bench::kScreen, QImage::Format_RGB32);
    QPainter painter(&screen);
    std::vector<double> times(kBlitSamples);
    for (double& time : times) {
        const double start = playerTime();
        painter.drawImage(0, 0, source);
        time = playerTime() - start;
    }
    return Bench::percentile(times, 0.5);
}

/// Threads and programs started later keep to the same core.
void keepToOneCore() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(sched_getcpu(), &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

void run(const QString& name, void (*benchmark)()) {
    // Measured again for every benchmark, so that its rows and their unit see the machine as it is then.
    blitTime = measureBlit();
    std::fprintf(stderr, "One blit takes %.3f ms.\n", blitTime);
    // Removed when this function returns, hence after Run::end(), which is also reached when the
    // benchmark throws.
    const QTemporaryDir home;
    Files::setFolders(Files::foldersFor(Paths::app, home.path()));
    try {
        benchmark();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(name), error.what());
        failed = true;
    }
    Run::end();
}

} // namespace

bool Bench::add(const char* name, void (*benchmark)()) {
    // A name that is already taken keeps its first benchmark, and the result is false.
    return benchmarks().emplace(name, benchmark).second;
}

bool Bench::addAfterAll(void (*measure)()) {
    measuresAfterAll().push_back(measure);
    return true;
}

void Bench::report(const QString& name, double value, const QString& unit, double limit) {
    const bool ok = value <= limit;
    failed |= !ok;
    std::printf("%-36s %10.2f %-8s %8g  %s\n", qPrintable(name), value, qPrintable(unit), limit,
                ok ? "ok" : "over");
    std::fflush(stdout);
}

double Bench::residentMebibytes(qint64 processId) {
    // A process that has ended has no such file, and one not yet waited for has no VmRSS line;
    // both leave the text without it and throw. The kernel counts in kB: 81920 gives 80.
    QFile status(QString("/proc/%1/status").arg(processId));
    const QString text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    if (!text.contains("VmRSS:"))
        throw std::runtime_error("the player has gone");
    return text.section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

// Nearest rank, without interpolation: of 100 values, a share of 0.99 gives index 98, the second
// largest, and a share of 1 the largest. The share must be above 0, as the rank has 1 subtracted
// from it.
double Bench::percentile(std::vector<double> values, double share) {
    if (values.empty())
        throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    return values[static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

double Bench::blitsFor(const std::function<void()>& work) {
    const double start = playerTime();
    work();
    return (playerTime() - start) / blitTime;
}

Bench::Frames::Frames() : _start(playerTime()) {}

void Bench::Frames::mark() {
    const double now = playerTime();
    // One reading both ends this frame and starts the next, so no time falls between them.
    _costs.push_back((now - std::exchange(_start, now)) / blitTime);
    static const bool listSlowFrames = qEnvironmentVariableIsSet("QIKO_SLOW_FRAMES");
    if (listSlowFrames && _costs.back() > kMovingLimit)
        std::fprintf(stderr, "  frame %zu: %.0f blits\n", _costs.size(), _costs.back());
}

// With fewer than 100 frames this equals longest(); with 200 it leaves out the two slowest.
double Bench::Frames::p99() const {
    return percentile(_costs, 0.99);
}

double Bench::Frames::longest() const {
    return percentile(_costs, 1);
}

int main(int argc, char** argv) {
    // Comes before the Application, because a thread takes its affinity from the one that creates
    // it, and a thread already running would keep its own.
    keepToOneCore();
    const Application application(argc, argv, Application::Output::None);
    const QStringList words = QCoreApplication::arguments().mid(1);
    for (const auto& [name, benchmark] : benchmarks()) {
        // Part of a name is enough: "library" also runs libraryHelp.
        const auto names = [&name = name](const QString& word) {
            return name.contains(word, Qt::CaseInsensitive);
        };
        if (words.isEmpty() || std::ranges::any_of(words, names))
            run(name, benchmark);
    }
    if (words.isEmpty()) {
        for (const auto measure : measuresAfterAll())
            measure();
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
