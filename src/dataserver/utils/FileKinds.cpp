/*
 * Tells a file's kind from its path and checks by its content whether it can be used as that kind.
 * `kindOf` leads to the transfer limits and to `usable`, which reads only as much as the kind's
 * check needs: a few bytes of a movie, the head of an audio file, the whole of a pack. `accepts`
 * wraps the same check for a fresh download, so files on disk and new copies are held to one
 * standard.
 */
#include "dataserver/utils/FileKinds.h"

#include "dataserver/utils/Ceilings.h"
#include "frame/Installation.h"
#include "media/Decrypt.h"
#include "media/utils/SubtitleFile.h"
#include "platform/display/Bitmap.h"
#include "platform/io/Zip.h"
#include "platform/sound/Decoder.h"
#include "platform/sound/Sound.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

namespace {

constexpr qsizetype kCountSize = sizeof(quint16);
constexpr qsizetype kOffsetSize = sizeof(quint32);
/// Past any tag, enough for the decoder to find the first frames through some padding.
constexpr qint64 kAudioHead = 64 << 10;
constexpr unsigned kSentenceSound = 2, kPicture = 3, kMovie = 5;

// Gives fewer bytes when the file is shorter, and none when it cannot be opened.
QByteArray headOf(const QString& path, qint64 size) {
    QFile file(Files::resolve(path));
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

/// The beginning of an audio file, with the whole of its tag.
QByteArray audioHeadOf(const QString& path) {
    const QByteArray head = headOf(path, kAudioHead);
    // The first 16 bytes are deciphered just to learn the tag's length. A length beyond the audio
    // ceiling is not believed, which also bounds the second read.
    const qsizetype tag = Decoder::tagLength(
        Decrypt::audioOf(Installation::current().cipher, head.first(std::min<qsizetype>(head.size(), 16))));
    if (tag == 0 || tag > Ceilings::kAudio.largest)
        return head;
    // The mode byte of a record comes before it.
    return headOf(path, 1 + tag + kAudioHead);
}

/// What a sign-in or error page begins with.
bool isPage(const QByteArray& bytes) {
    return SubtitleFile::decode(bytes.first(std::min<qsizetype>(bytes.size(), 1024)))
        .trimmed()
        .startsWith('<');
}

} // namespace

FileKinds::Kind FileKinds::kindOf(const QString& path) {
    // "data/1234.bin" is a pack, but "data/123.bin" and "mydata/1234.bin" are not. Packs are
    // tested first, so one below an "mp3/" folder is not taken for audio.
    static const QRegularExpression pack(R"((^|/)data/[0-9]{4,}\.bin$)");
    if (pack.match(path).hasMatch())
        return Kind::Pack;
    if (path.endsWith(".mp3") || (path.endsWith(".bin") && path.contains("mp3/")))
        return Kind::Audio;
    if (path.endsWith(".bin") && path.contains("pydata/"))
        return Kind::Movie;
    if (path.endsWith(".ksc") || path.endsWith(".lrc"))
        return Kind::Subtitles;
    if (path.endsWith(".zip"))
        return Kind::Zip;
    if (path.endsWith(".db"))
        return Kind::Database;
    return Kind::Other;
}

Http::Limits FileKinds::limitsOf(Kind kind) {
    switch (kind) {
    case Kind::Pack: return Ceilings::kCharacterPack;
    case Kind::Audio: return Ceilings::kAudio;
    case Kind::Subtitles: return Ceilings::kSubtitles;
    case Kind::Zip: return Ceilings::kPictureZip;
    case Kind::Database: return Ceilings::kDataFile;
    default: return Ceilings::kMovie;
    }
}

bool FileKinds::isPack(const QByteArray& bytes) {
    if (bytes.size() < kCountSize)
        return false;
    const unsigned count = qFromLittleEndian<quint16>(bytes.constData());
    // The count is followed by one offset more than there are entries, the last being the end of
    // the last entry. With 6 entries the table ends at 2 + 4 * 7 = 30.
    const qsizetype tableEnd = kCountSize + kOffsetSize * (count + 1);
    if (count == 0 || tableEnd > bytes.size())
        return false;
    QList<QByteArray> entries;
    // Starting at the table's end keeps the first entry from overlapping the table. Since no
    // offset may then go back or pass the end of the bytes, `sliced` always gets a valid range.
    qint64 previous = tableEnd;
    for (unsigned i = 0; i <= count; ++i) {
        const qint64 offset = qFromLittleEndian<quint32>(bytes.constData() + kCountSize + kOffsetSize * i);
        if (offset < previous || offset > bytes.size())
            return false;
        // The first offset only opens entry 0; each later one closes the entry before it.
        if (i > 0)
            entries.append(bytes.sliced(previous, offset - previous));
        previous = offset;
    }
    // An entry may be empty; one that is there must be what its place says, as its screen takes it.
    const auto holds = [&](unsigned id, auto check) {
        // A pack with too few entries to have this place passes as well.
        return id >= count || entries[id].isEmpty() || check(entries[id]);
    };
    return holds(kSentenceSound, Sound::plays) && holds(kPicture, isPicture) && holds(kMovie, isEnciphered);
}

bool FileKinds::isEnciphered(const QByteArray& head) {
    return Decrypt::isRecord(head);
}

bool FileKinds::isAudio(const QByteArray& head) {
    // A rate above 0 shows that the decoder recognised the sound, so the head is enough.
    return !head.isEmpty() && Decoder(Decrypt::audioOf(Installation::current().cipher, head)).rate() > 0;
}

bool FileKinds::isSubtitles(const QByteArray& bytes) {
    return bytes.size() <= Ceilings::kSubtitles.largest && !isPage(bytes);
}

bool FileKinds::isPicture(const QByteArray& bytes) {
    return Bitmap::isPicture(bytes);
}

bool FileKinds::usable(const QString& path, Kind kind) {
    if (path.isEmpty() || !Files::exists(path))
        return false;
    const bool known = kind != Kind::Database && kind != Kind::Other;
    // Checked before any content is read, as a pack is then loaded whole into memory.
    if (known && QFileInfo(Files::resolve(path)).size() > limitsOf(kind).largest)
        return false;
    switch (kind) {
    case Kind::Pack: return isPack(Files::read(path).value_or(QByteArray()));
    case Kind::Audio: return isAudio(audioHeadOf(path));
    case Kind::Movie: return isEnciphered(headOf(path, 2));
    case Kind::Subtitles: return isSubtitles(headOf(path, Ceilings::kSubtitles.largest + 1));
    case Kind::Zip: return Zip::open(path) != nullptr;
    // Databases and files of other kinds need only exist.
    default: return true;
    }
}

std::function<bool(const QString& copy)> FileKinds::accepts(Kind kind) {
    // The kind is captured, so the copy is judged by it whatever name the copy bears.
    return [kind](const QString& copy) { return usable(copy, kind); };
}
