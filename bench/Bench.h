#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

/// Defines a benchmark: `BENCHMARK(sliding) { ... Bench::report(...); }`. It starts with a fresh run of the
/// platform in a temporary home.
#define BENCHMARK(name)                                                                                      \
    static void name();                                                                                      \
    [[maybe_unused]] static const bool name##Added = Bench::add(#name, name);                                \
    static void name()

/// Measures speed in blits: the time of one opaque full-screen copy, taken in the same run. Times are the
/// processor time of all the player's threads, so that other load on the machine hardly moves them while all
/// the work of a frame is counted, also what the main thread hands to a pool and waits for.
namespace Bench {

constexpr QSize kScreen{1920, 1080};
/// In blits: for the 99th percentile of the frames while something moves, for the longest frame of a short
/// motion or of a page turn, and for the longest while a screen opens. A box with a fifth of this machine's
/// memory speed still moves smoothly within the first.
constexpr double kMovingLimit = 12;
constexpr double kTurningLimit = 24;
constexpr double kOpeningLimit = 400;

bool add(const char* name, void (*benchmark)());
/// Adds a measure of the whole run, which is taken only after a run of all the benchmarks.
bool addAfterAll(void (*measure)());
/// Prints one row; the program fails when the value is over the limit.
void report(const QString& name, double value, const QString& unit, double limit);

/// Throws when the process has gone.
double residentMebibytes(qint64 processId);

/// The value that so large a share of the values does not exceed.
double percentile(std::vector<double> values, double share);
double blitsFor(const std::function<void()>& work);

/// The costs of consecutive frames, in blits.
class Frames {
public:
    Frames();

    /// Ends a frame and begins the next.
    void mark();
    size_t count() const { return _costs.size(); }
    double p99() const;
    double longest() const;

private:
    double _start;
    std::vector<double> _costs;
};

} // namespace Bench
