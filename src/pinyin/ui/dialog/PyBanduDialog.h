#pragma once

#include "frame/ui/dialog/GridDialog.h"

/// The syllables of a line as cards. A card opens its syllable's breakdown or, for the rhyme of a pinyin
/// (`isBandu` false), its blending animation.
class PyBanduDialog : public GridDialog {
public:
    /// `pybuf` holds the syllables, separated by blanks, and `hzbuf` the characters of the same line.
    PyBanduDialog(const QString& pybuf, const QString& hzbuf, bool isBandu = true);

private:
    void load() override;
    void open(int index) override;

    QStringList _pyBanduArray;
    /// The character of each syllable; empty where the line has none.
    QStringList _hzArray;
    bool _isBandu;
};
