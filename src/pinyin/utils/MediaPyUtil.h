#pragma once

#include "dataserver/entry/HzPy.h"
#include "dataserver/entry/MediaPyInfo.h"

/// The pinyin of the lines of one media text. A text that the institution uploaded has no record.
class MediaPyUtil {
public:
    explicit MediaPyUtil(std::optional<MediaPyInfo> mediaInfo = {}) : _mediaPyInfo(std::move(mediaInfo)) {}

    const std::optional<MediaPyInfo>& mediaPyInfo() const { return _mediaPyInfo; }
    /// The line's syllables, separated by single blanks; empty when they are not known.
    QString getPy(const QString& line) const;
    /// A pair for every Chinese character of the line; a syllable that is not known is empty.
    QList<HzPy> getHzAndPy(const QString& line) const;
    /// The dictionary's reading of a character; empty when it has none.
    static QString getHzPy(const QString& hz);

private:
    std::optional<MediaPyInfo> _mediaPyInfo;
};
