#pragma once

#include <QList>
#include <QString>

/// One line of a subtitle file. Times are milliseconds from the start of the audio.
struct KscLineInfo {
    /// With `replace` the text loses its punctuation.
    KscLineInfo(const QString& text, int startTime, int endTime, QString banduFlg = {},
                QList<int> textTime = {}, bool replace = true);

    QString _text;
    int _startTime;
    int _endTime;
    /// "1" at a position offers that character for study.
    QString _banduFlg;
    /// How long each character lasts.
    QList<int> _textTime;
};
