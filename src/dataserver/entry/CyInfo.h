#pragma once

#include "dataserver/entry/PyExtraInfo.h"

#include <QStringList>

#include <optional>

/// A word of a lesson, with what the lexicon knows of it.
class CyInfo {
public:
    /// `ciPy` are the syllables that the lesson gives, if any.
    explicit CyInfo(const QString& cy, QStringList ciPy = {});

    /// The lexicon's syllables, or else the lesson's.
    QStringList cyPys() const;
    /// The names of its picture and recording in the pinyin archive; empty when it has none.
    QString cyExtraImage() const { return _extra ? _extra->_ciImage : QString(); }
    QString cyExtraSound() const { return _extra ? _extra->_ciSound : QString(); }

    QString _cy;

private:
    QStringList _ciPy;
    std::optional<PyExtraInfo> _extra;
};
