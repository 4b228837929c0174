#pragma once

#include "platform/io/Http.h"

/// Whether a file is what its name says. One check serves a file that has just arrived and one that has lain
/// on disk: a Wi-Fi sign-in page, an error page or a reply cut short fails it, and counts as missing.
namespace FileKinds {

enum class Kind { Pack, Audio, Movie, Subtitles, Zip, Database, Other };

/// By the name below the app root: "data/0007.bin" is a character pack, a ".bin" in "mp3/" or an ".mp3"
/// audio, a ".bin" in "pydata/" an enciphered movie.
Kind kindOf(const QString& path);
/// The ceiling and the deadline of a transfer of that kind.
Http::Limits limitsOf(Kind kind);

bool isPack(const QByteArray& bytes);
/// An MP3, plain or enciphered; its beginning is enough.
bool isAudio(const QByteArray& head);
bool isSubtitles(const QByteArray& bytes);
bool isPicture(const QByteArray& head);
/// A record of the media cipher: its mode, and a body.
bool isEnciphered(const QByteArray& head);

/// Whether the file at `path` is there, whole and of its kind. One that is there and is not is deleted.
bool keep(const QString& path, Kind kind);
inline bool keep(const QString& path) {
    return keep(path, kindOf(path));
}

} // namespace FileKinds
