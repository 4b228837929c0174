#pragma once

#include <QString>

/// A character with the syllable that it is read as in some text.
struct HzPy {
    QString hz;
    QString py;

    bool operator==(const HzPy&) const = default;
};
