/*
 * Calls a function for the indexes below a count on several threads, which draw the next index
 * from one shared atomic counter.
 */
#include "base/Parallel.h"

#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace content {

void forEachIndex(qsizetype count, const std::function<void(qsizetype)>& work) {
    const int jobs = qEnvironmentVariableIntValue("QIKO_JOBS");
    std::vector<std::exception_ptr> errors(count);
    std::atomic<qsizetype> next = 0;
    const auto takeWork = [&] {
        for (qsizetype i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                errors[i] = std::current_exception();
                // Stops further draws, while calls already begun run on. Indexes are drawn in
                // ascending order, so every index below a failed one has been drawn and can still
                // record its error.
                next = count;
            }
        }
    };
    {
        std::vector<std::jthread> threads(jobs > 0 ? jobs : QThread::idealThreadCount());
        for (std::jthread& thread : threads)
            thread = std::jthread(takeWork);
    }
    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}

} // namespace content
