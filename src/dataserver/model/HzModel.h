#pragma once

#include "dataserver/entry/HzInfo.h"
#include "dataserver/entry/PyEntry.h"
#include "dataserver/entry/PyExtraInfo.h"
#include "dataserver/entry/PyTyBanduInfo.h"
#include "dataserver/entry/ThreePy.h"

/// The lexicon: the characters that have study content, and the pinyin system. A text or list that is not
/// found is empty, and so is everything while the lexicon is closed.
namespace HzModel {

struct HzTest {
    QString hz;
    QString ci;  ///< A word that holds the character.
    QString asw; ///< Characters to mislead with.
};

struct PyRhyme {
    QString py;
    QString ty; ///< The title of the rhyme's media item.
};

/// The names of a pinyin's teaching movie for the pronunciation modes 0, 1 and 2.
struct PyVideo {
    QString py;
    QString mode1;
    QString mode2;
    QString mode3;
};

bool load();
void unload();

Ref<HzInfo> getHzInfo(const QString& hz);
/// The first character with that reading that has a story.
Ref<HzInfo> getHzInfoByPy(const QString& py);
bool hzExist(const QString& hz);
/// Every character, in table order.
QString getHzStringAll();
std::optional<HzTest> getHzTestInfo(const QString& hz);

/// The partners in two-part syllables. An empty initial stands for a syllable without one.
QStringList getYmBySm(const QString& sm);
QStringList getSmByYm(const QString& ym);
/// The partners in three-part syllables, by medial; `ym` is the remainder of a final after the medial.
QList<ThreePy> getThreePyBySm(const QString& sm);
QList<ThreePy> getThreePyByYm(const QString& ym);

/// The tones 1 to 4 of an initial and a final joined.
QList<PyExtraInfo> getPyExtraBySmYm(const QString& smym);
/// A tone-marked syllable, or the lowest tone of a toneless one.
std::optional<PyExtraInfo> getPyExtraByPy(const QString& py);
std::optional<PyExtraInfo> getPyExtraByCy(const QString& cy);
bool existPyExtra(const QString& py);

std::optional<PyEntry> getPyInfo(const QString& py);
std::optional<PyRhyme> getPyTyInfo(const QString& py);
std::optional<PyTyBanduInfo> getPyTyBanduInfo(const QString& py);
/// The names of the stroke recordings, separated by "|".
QString getPyBhInfo(const QString& py);
std::optional<PyVideo> getPyVideoInfo(const QString& py);
/// A movie's time points in milliseconds, separated by commas.
QString getPyVideoData(const QString& video);
/// The names of a movie's segments, in their order.
QStringList getPyVideoPName(const QString& py);

} // namespace HzModel
