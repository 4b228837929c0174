#pragma once

#include <QString>

/// Turns a tone-marked syllable into the form that names its recording.
class PyUtil {
public:
    /// Plain letters, "v" for "ü", and the tone's digit at the end: lǜ gives lv4. Without a mark, no digit.
    static QString toPyToneOfNum(QString py);
};
