#pragma once

#include <QByteArray>

/// An MP3 of a 440 Hz tone, exactly that long, whose first `silence` milliseconds are silent.
QByteArray toneMp3(int milliseconds, int rate = 44100, int silence = 0);
/// A tone after an ID3v2 tag of `tagBytes` bytes, as cover art makes it.
QByteArray taggedMp3(int tagBytes, int milliseconds = 200);
