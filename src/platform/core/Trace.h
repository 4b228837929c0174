#pragma once

#include <QStringList>

/// Reports something that the teacher need not know of. It goes to the standard error when the
/// environment variable QIKO_TRACE is set. Never pass it a secret.
void trace(const QString& message);

/// What the player did that cannot be seen on the screen, for a driver to report. Nothing is kept unless
/// the driver has switched it on.
namespace Journal {

enum class Topic { Sounds, Calls, Missing };

void enable();
void note(Topic topic, const QString& entry);
/// The entries since the last call.
QStringList take(Topic topic);

} // namespace Journal
