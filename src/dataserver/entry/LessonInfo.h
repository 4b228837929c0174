#pragma once

#include <QString>

/// The kinds of lesson, as they are stored.
enum LessonType { HzLesson, ReadLesson, PinyinLesson };

/// A lesson of an old-kind course.
struct LessonInfo {
    int _id = 0;
    QString _name;
    /// Its characters without separators, its reading ids separated by "#", or its pinyin by "#" or ",".
    QString _hzStr;
    QString _startTime;
    QString _endTime;
};
