/*
 * Looks up the pinyin of a line in an optional record and pairs it with the line's Chinese
 * characters.
 */
#include "pinyin/utils/MediaPyUtil.h"

#include "dataserver/utils/ChineseText.h"
#include "frame/ui/Global.h"

QString MediaPyUtil::getPy(const QString& line) const {
    return _mediaPyInfo ? _mediaPyInfo->getLinePy(line).value_or("") : QString();
}

QList<HzPy> MediaPyUtil::getHzAndPy(const QString& line) const {
    const QStringList syllables = getPy(line).split(' ');
    QList<HzPy> pairs;
    // The number of pairs so far is the current character's index; past the last syllable `value`
    // gives an empty string.
    for (const QChar character : chineseOnly(line))
        pairs.append({character, syllables.value(pairs.size())});
    return pairs;
}

QString MediaPyUtil::getHzPy(const QString& hz) {
    return Global::_data->getPinyinByHz(hz);
}
