#pragma once

#include "media/entry/KscLineInfo.h"

#include <QStringList>

/// The lines of a subtitle file or a picture list, in the order of the file whatever their times.
struct KscInfo {
    void addLine(KscLineInfo line) { _kscLineInfos.append(std::move(line)); }
    int totalLine() const { return static_cast<int>(_kscLineInfos.size()); }

    /// Empty where there is no line, and never null, which a marked text field would ignore.
    QString textAt(int index) const {
        return index >= 0 && index < totalLine() && !_kscLineInfos[index]._text.isNull()
                   ? _kscLineInfos[index]._text
                   : QString("");
    }

    /// The texts of those of `count` lines from `first` on that exist.
    QStringList texts(int first = 0, int count = -1) const {
        QStringList found;
        for (const KscLineInfo& line : _kscLineInfos.mid(first, count))
            found.append(line._text);
        return found;
    }

    /// Keeps the first `lines` lines, each cut to `length` characters: what a file from outside may bring.
    KscInfo& bound(int lines, int length) {
        if (_kscLineInfos.size() > lines)
            _kscLineInfos.remove(lines, _kscLineInfos.size() - lines);
        for (KscLineInfo& line : _kscLineInfos) {
            if (line._text.size() > length)
                line._text.truncate(length);
            if (line._banduFlg.size() > length)
                line._banduFlg.truncate(length);
            if (line._textTime.size() > length)
                line._textTime.resize(length);
        }
        return *this;
    }

    QList<KscLineInfo> _kscLineInfos;
};
