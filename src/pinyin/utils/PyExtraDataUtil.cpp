/*
 * Reads pictures and recordings by name from one zip archive and plays the recordings. A shared
 * reader is created on first use and kept for the run until it is stopped.
 */
#include "pinyin/utils/PyExtraDataUtil.h"

#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/LxDataUpdateUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "platform/core/Run.h"

PyExtraDataUtil& PyExtraDataUtil::getInstansce() {
    auto& shared = perRun<std::optional<PyExtraDataUtil>>();
    return shared ? *shared : shared.emplace();
}

void PyExtraDataUtil::stop() {
    // Destroys the shared reader, so a reference obtained from `getInstansce` before must not be
    // used afterwards.
    perRun<std::optional<PyExtraDataUtil>>().reset();
}

PyExtraDataUtil::PyExtraDataUtil()
    : _zip(make<ZipUtil>(LxDataUpdateUtil::getDataFile(LxDataUpdateUtil::LX_PY_EXTRA))) {}

Bytes PyExtraDataUtil::getImageData(const QString& name) const {
    // The name "ma" is read from "pyimage/ma.jpg"; an empty name never reaches the archive.
    return name.isEmpty() ? std::nullopt
                          : _zip->getZipFile("pyimage/" + name + ".jpg", Ceilings::kZipPicture);
}

Bytes PyExtraDataUtil::getSoundData(const QString& name) const {
    return name.isEmpty() ? std::nullopt
                          : _zip->getZipFile("pypdsnd/" + name + ".mp3", Ceilings::kZipPicture);
}

void PyExtraDataUtil::playSound(const QString& sound, Action playEndCb) const {
    if (const Bytes recording = getSoundData(sound))
        SoundPlayer::playSoundByteArray(*recording, std::move(playEndCb));
}
