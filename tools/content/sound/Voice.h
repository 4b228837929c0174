// The starter voice. It says a script by overlapping the periods of recorded syllables at the pitch
// and for the time that the script asks. May be used from several threads; throws ContentError.
#pragma once

#include "sound/Pcm.h"
#include "sound/Script.h"

namespace content {

/// In a song the first vowel starts here, which leaves room for its consonant.
constexpr int kSongLeadMs = 180;

struct Speech {
    Pcm sound;
    /// When each character (or piece of pinyin) begins, in milliseconds, and then when the last ends.
    QList<int> times;
};

Speech speak(const Script& script);
/// Checks the pinyin as Phrase does.
Speech speak(const QString& text, const QString& pinyin);

/// The same as MP3. Cached.
QByteArray spokenMp3(const Script& script);
QByteArray spokenMp3(const QString& text, const QString& pinyin);

/// Belongs in the cache key of whatever holds speech.
QByteArray voiceDigest();

} // namespace content
