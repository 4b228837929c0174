#pragma once

#include "platform/io/Http.h"

#include <functional>

/// Whether a file is what its name says, by the same rules by which the player takes it: a Wi-Fi sign-in
/// page, an error page or a reply cut short fails, and a file that plays passes. A check only reports: a
/// file on disk that fails stays until a fresh copy that passes takes its place.
namespace FileKinds {

enum class Kind { Pack, Audio, Movie, Subtitles, Zip, Database, Other };

/// By the name below the app root: "data/0007.bin" is a character pack, a ".bin" in "mp3/" or an ".mp3"
/// audio, a ".bin" in "pydata/" an enciphered movie.
Kind kindOf(const QString& path);
/// The ceiling and the deadline of a transfer of that kind.
Http::Limits limitsOf(Kind kind);

/// Offsets that fit, and a sentence sound, picture and movie that the card and the movie take.
bool isPack(const QByteArray& bytes);
/// An MP3 as the media view plays it, plain or in the cipher of audio, with a frame past any tag and some
/// padding. Its beginning is enough, if it holds the whole tag.
bool isAudio(const QByteArray& head);
/// Subtitles, also a file that holds no timed line, which the player shows as having none; not a web page.
bool isSubtitles(const QByteArray& bytes);
/// A picture in a format that the picture view decodes.
bool isPicture(const QByteArray& bytes);
/// A record of the media cipher: a mode that playback deciphers, and a body.
bool isEnciphered(const QByteArray& head);

/// Whether the file at `path` is there, within its ceiling and of its kind.
bool usable(const QString& path, Kind kind);
inline bool usable(const QString& path) {
    return usable(path, kindOf(path));
}
/// For a download of that kind: whether the fresh copy, still beside its place, may take it.
std::function<bool(const QString& copy)> accepts(Kind kind);
inline std::function<bool(const QString& copy)> accepts(const QString& path) {
    return accepts(kindOf(path));
}

} // namespace FileKinds
