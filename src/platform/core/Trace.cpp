/*
 * Writes trace messages to the standard error and collects journal entries by topic. The journal
 * lives in `perRun`, so its entries and its switch end with the run.
 */
#include "platform/core/Trace.h"

#include "platform/core/Run.h"

#include <cstdio>
#include <map>

namespace {

struct Entries {
    bool enabled = false;
    std::map<Journal::Topic, QStringList> byTopic;
};

} // namespace

void trace(const QString& message) {
    if (qEnvironmentVariableIsSet("QIKO_TRACE"))
        std::fprintf(stderr, "qiko: %s\n", qUtf8Printable(message));
}

void Journal::enable() {
    perRun<Entries>().enabled = true;
}

void Journal::note(Topic topic, const QString& entry) {
    if (auto& entries = perRun<Entries>(); entries.enabled)
        entries.byTopic[topic].append(entry);
}

QStringList Journal::take(Topic topic) {
    // Leaves an empty list behind, so no entry is reported twice.
    return std::exchange(perRun<Entries>().byTopic[topic], {});
}
