/*
 * Builds a subtitle line; only the text passes through `replacePunctuation`, while flags and
 * character times are kept as given.
 */
#include "media/entry/KscLineInfo.h"

#include "frame/utils/CommUtil.h"

KscLineInfo::KscLineInfo(const QString& text, int startTime, int endTime, QString banduFlg,
                         QList<int> textTime, bool replace)
    : _text(replace ? CommUtil::replacePunctuation(text) : text), _startTime(startTime), _endTime(endTime),
      _banduFlg(std::move(banduFlg)), _textTime(std::move(textTime)) {}
