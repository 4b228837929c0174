/*
 * Turns a tone-marked syllable into an archive entry name, reads that entry's bytes and passes
 * them to the voice channel. One player per run is made on demand, and dropping it releases its
 * hold on the archive.
 */
#include "frame/utils/PySoundPlayer.h"

#include "dataserver/utils/ZipUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "pinyin/utils/PyUtil.h"
#include "platform/core/Run.h"

namespace {

constexpr PerRun<std::optional<PySoundPlayer>> sharedPlayer;

} // namespace

PySoundPlayer& PySoundPlayer::getPlayer() {
    return sharedPlayer->has_value() ? sharedPlayer->value() : sharedPlayer->emplace();
}

void PySoundPlayer::stop() {
    sharedPlayer->reset();
}

PySoundPlayer::PySoundPlayer() : _archive(make<ZipUtil>("data/py_snd.zip")) {}

void PySoundPlayer::play(const QString& py, Action playEndCb) const {
    if (const Bytes sound = getSoundData(py))
        SoundPlayer::playSoundByteArray(*sound, std::move(playEndCb));
}

Bytes PySoundPlayer::getSoundData(const QString& py) const {
    // After `close` the archive is null, so `play` finds no bytes and stays silent.
    if (py.isEmpty() || !_archive)
        return std::nullopt;
    return _archive->getZipFile(PyUtil::toPyToneOfNum(py) + ".mp3");
}
