/*
 * Keeps the Chinese characters of title and content in one string and their syllables in a
 * parallel list, so that a line's position in the string also gives its pinyin.
 */
#include "dataserver/entry/MediaPyInfo.h"

#include "dataserver/utils/ChineseText.h"

void MediaPyInfo::setTitle(const QString& title, const QString& titlePy) {
    _title = title;
    _titlePy = titlePy;
}

void MediaPyInfo::setContent(const QString& content, const QString& contentPy) {
    _characters = chineseOnly(_title + content);
    _syllables = (_titlePy + ' ' + contentPy).simplified().split(' ');
    // One entry per character: lacking syllables become empty and surplus ones are dropped, so the
    // slice in `getLinePy` stays within the list.
    _syllables.resize(_characters.size());
}

std::optional<QString> MediaPyInfo::getLinePy(const QString& line) const {
    const QString wanted = chineseOnly(line);
    const qsizetype at = wanted.isEmpty() ? -1 : _characters.indexOf(wanted);
    return at < 0 ? std::nullopt : std::optional(_syllables.sliced(at, wanted.size()).join(' '));
}
