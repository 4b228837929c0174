#pragma once

#include "platform/io/Files.h"

class ZipUtil;

/// Plays the recordings of syllables from "data/py_snd.zip" on the voice channel.
class PySoundPlayer {
public:
    /// The shared player, which opens the archive on first use.
    static PySoundPlayer& getPlayer();
    /// Closes the shared player's archive until the next `getPlayer`.
    static void stop();

    PySoundPlayer();

    /// `py` is tone-marked. A syllable without a recording plays nothing and never calls back.
    void play(const QString& py, Action playEndCb = {}) const;
    Bytes getSoundData(const QString& py) const;
    void close() { _archive = nullptr; }

private:
    Ref<ZipUtil> _archive;
};
