/*
 * Looks a word up in the lexicon once, when it is built, and prefers the lexicon's syllables to
 * the lesson's.
 */
#include "dataserver/entry/CyInfo.h"

#include "dataserver/model/HzModel.h"

CyInfo::CyInfo(const QString& cy, QStringList ciPy)
    : _cy(cy), _ciPy(std::move(ciPy)), _extra(HzModel::getPyExtraByCy(cy)) {}

QStringList CyInfo::cyPys() const {
    if (!_extra || _extra->_ciPy.isEmpty())
        return _ciPy;
    // The lexicon separates syllables by "|" or blanks; skipping empty parts keeps doubled
    // separators from yielding empty syllables.
    return QString(_extra->_ciPy).replace('|', ' ').split(' ', Qt::SkipEmptyParts);
}
