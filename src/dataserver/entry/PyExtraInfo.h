#pragma once

#include <QString>

/// One syllable in one tone: its parts, its blend recordings and an example word.
struct PyExtraInfo {
    enum Type { TwoParts, WholeSyllable, FinalAlone, ThreeParts };

    bool isOneUnit() const { return _type == WholeSyllable || _type == FinalAlone; }
    /// The example word as rich text, with the syllable's own character in green; "/" without a word.
    QString getCiHtml() const;
    /// The name of the blend recording for the present pronunciation mode.
    QString getPdSound() const;

    int _id = 0;
    QString _sm;
    QString _ym;
    QString _ym1; ///< The final of a two-part syllable, the medial of a three-part one.
    QString _ym2; ///< What follows the medial.
    int _tone = 0;
    QString _py;
    int _type = TwoParts;
    QString _ci;
    QString _ciPy; ///< The word's syllables, separated by "|".
    QString _pdSound;
    QString _pdSound1;
    QString _pdSound2;
    QString _pdPy;
    QString _ciSound;
    QString _ciImage;
};
