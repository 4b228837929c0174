#include "pinyin/utils/PyUtil.h"

namespace {

constexpr int kTones = 4;
/// The four tones of each of the plain vowels in turn.
constexpr QStringView PY_TAB = u"āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜ";
constexpr QStringView kPlainVowels = u"aoeiuv";

} // namespace

QString PyUtil::toPyToneOfNum(QString py) {
    if (const qsizetype umlaut = py.indexOf(u'ü'); umlaut >= 0)
        py[umlaut] = 'v';
    for (qsizetype i = 0; i < py.size(); ++i) {
        if (const qsizetype row = PY_TAB.indexOf(py.at(i)); row >= 0) {
            py[i] = kPlainVowels[row / kTones];
            return py + QString::number(row % kTones + 1);
        }
    }
    return py;
}
