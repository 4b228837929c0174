/*
 * Turns a text of time points into shared segments, sets their visible flags and searches them by
 * time or by index. The searches walk the list in its order and return an index without touching
 * the movie, so seeking is left to the caller. Segment numbers count from 1, list indexes from 0.
 */
#include "characters/utils/Selection.h"

#include "frame/ui/Global.h"
#include "media/ui/VideoController.h"

Segments Selection::parse(const QString& ljbuf) {
    QStringList points = ljbuf.split(',', Qt::SkipEmptyParts);
    points.removeAll(" ");
    Segments segments;
    // Each neighbouring pair makes a segment: "0,2000,5000" gives 0 to 2000 and 2000 to 5000, and
    // a single point gives none. Text that is not a number counts as 0.
    for (qsizetype i = 1; i < points.size(); ++i)
        segments << std::make_shared<BetweenInfo>(std::max(points[i - 1].toInt(), 0),
                                                  std::max(points[i].toInt(), 0));
    return segments;
}

void Selection::applyMode(const Segments& segments) {
    for (int i = 0; i < segments.size(); ++i)
        segments[i]->visible = Global::isLujingVisible(i);
}

QList<int> Selection::visibleNumbers(const Segments& segments) {
    QList<int> numbers;
    for (int i = 0; i < segments.size(); ++i) {
        if (segments[i]->visible)
            numbers << i + 1;
    }
    return numbers;
}

int Selection::totalOf(const Segments& segments, const QList<int>& numbers) {
    qint64 total = 0;
    for (const int number : numbers) {
        if (number >= 1 && number <= segments.size())
            total += std::max(segments[number - 1]->betweentime(), 0);
    }
    // The sum is kept in 64 bits and capped here, so that many long segments cannot overflow the
    // int.
    return static_cast<int>(std::min<qint64>(total, INT_MAX));
}

int Selection::firstVisible(const Segments& segments) {
    const int index = visibleAfter(segments, kNone);
    return index < segments.size() ? index : kNone;
}

int Selection::nextVisible(const Segments& segments, int time) {
    for (int i = 0; i < segments.size(); ++i) {
        const BetweenInfo& segment = *segments[i];
        if (segment.visible &&
            (segment._startTime > time || (segment._startTime < time && time < segment._endTime)))
            return i;
    }
    return kNone;
}

int Selection::previousVisible(const Segments& segments, int time) {
    int ended = kNone;
    for (int i = 0; i < segments.size(); ++i) {
        const BetweenInfo& segment = *segments[i];
        if (segment.visible && segment._startTime < time && time < segment._endTime)
            return i;
        // Later matches overwrite earlier ones, so the last ended segment in the list remains when
        // none holds the time.
        if (segment.visible && segment._endTime < time)
            ended = i;
    }
    return ended;
}

int Selection::visibleAfter(const Segments& segments, int index) {
    // The step comes before the test, so kNone starts the search at index 0.
    do
        ++index;
    while (index < segments.size() && !segments[index]->visible);
    return index;
}

QString Selection::durationText(int time) {
    return VideoController::timeText(time).replace(':', "分") + "秒";
}
