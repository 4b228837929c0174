#pragma once

#include "dataserver/entry/BetweenInfo.h"

#include <QString>

/// The segments of a character's movie and the searches of selective play. Times are in milliseconds, and a
/// search that finds nothing gives `kNone`.
namespace Selection {

constexpr int kNone = -1;

/// The segments between time points such as "0,2000,5000".
Segments parse(const QString& ljbuf);
/// Switches on the segments that the current selection names, and none while selective play is off.
void applyMode(const Segments& segments);
/// The numbers, counted from 1, of the segments that are switched on.
QList<int> visibleNumbers(const Segments& segments);
/// The length of the segments with these numbers; a number without a segment adds nothing.
int totalOf(const Segments& segments, const QList<int>& numbers);

int firstVisible(const Segments& segments);
/// The first visible segment that holds the time or starts after it.
int nextVisible(const Segments& segments, int time);
/// The first visible segment that holds the time, or else the last one that ended before it.
int previousVisible(const Segments& segments, int time);
/// The first visible segment after an index; the number of segments when there is none.
int visibleAfter(const Segments& segments, int index);

/// As "01分05秒".
QString durationText(int time);

} // namespace Selection
