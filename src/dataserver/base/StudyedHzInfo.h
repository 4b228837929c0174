#pragma once

#include <QString>

/// One computation of the characters that count as taught.
struct StudyedHzInfo {
    QString getStudyedHzAll() const { return _oldStudyedBuf + _curStudyedBuf; }

    QString _oldStudyedBuf; ///< Taught before this course.
    QString _curStudyedBuf; ///< Of this course's lessons that have ended.
    QString _curCourseBuf;  ///< Of all its lessons.
    bool _isNeedUpdateSzl = false;
};
