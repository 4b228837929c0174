#pragma once

#include <QString>

/// A lesson of a new-kind course.
struct NewLessonInfo {
    int _id = 0;
    QString _name;
    QString _startTime;
    QString _endTime;  ///< From this day on its characters count as taught.
    QString _hzKsInfo; ///< Characters, without separators.
    QString _ydKsInfo; ///< Reading ids, each followed by "#".
    QString _pyKsInfo; ///< Pinyin, each followed by "#".
    QString _cyKsInfo; ///< Words separated by "#", each alone or followed by "|" and its syllables.
    int _type = 0;     ///< A `LessonType`.
    int _weekNum = 0;  ///< From 1.
    int _index = 0;    ///< Its place in its week, from 1.
};
