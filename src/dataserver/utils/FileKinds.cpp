#include "dataserver/utils/FileKinds.h"

#include "dataserver/utils/Ceilings.h"
#include "frame/Installation.h"
#include "media/Decrypt.h"
#include "media/utils/SubtitleFile.h"
#include "platform/io/Zip.h"
#include "platform/sound/Decoder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

namespace {

constexpr qsizetype kCountSize = sizeof(quint16);
constexpr qsizetype kOffsetSize = sizeof(quint32);
/// Enough for the decoder to find the first frames.
constexpr qint64 kAudioHead = 64 << 10;
constexpr unsigned kSentenceSound = 2, kPicture = 3, kMovie = 5;

QByteArray headOf(const QString& path, qint64 size) {
    QFile file(Files::resolve(path));
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

bool isMp3(const QByteArray& head) {
    const bool framed = head.startsWith("ID3") ||
                        (head.size() > 1 && quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0);
    return framed && Decoder(head).rate() > 0;
}

} // namespace

FileKinds::Kind FileKinds::kindOf(const QString& path) {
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
    const qsizetype tableEnd = kCountSize + kOffsetSize * (count + 1);
    if (count == 0 || tableEnd > bytes.size())
        return false;
    QList<QByteArrayView> entries;
    qint64 previous = tableEnd;
    for (unsigned i = 0; i <= count; ++i) {
        const qint64 offset = qFromLittleEndian<quint32>(bytes.constData() + kCountSize + kOffsetSize * i);
        if (offset < previous || offset > bytes.size())
            return false;
        if (i > 0)
            entries.append(QByteArrayView(bytes).sliced(previous, offset - previous));
        previous = offset;
    }
    // An entry may be empty; one that is there must be what its place says.
    const auto holds = [&](unsigned id, auto check) {
        return id >= count || entries[id].isEmpty() ||
               check(entries[id].first(std::min(entries[id].size(), kAudioHead)).toByteArray());
    };
    return holds(kSentenceSound, isAudio) && holds(kPicture, isPicture) && holds(kMovie, isEnciphered);
}

bool FileKinds::isEnciphered(const QByteArray& head) {
    return head.size() > 1 && head[0] >= Decrypt::ENCRYPT_TYPE_1 && head[0] <= Decrypt::ENCRYPT_TYPE_3;
}

bool FileKinds::isAudio(const QByteArray& head) {
    if (head.isEmpty())
        return false;
    if (isEnciphered(head))
        return isMp3(Decrypt::decipher(Installation::current().cipher, head));
    return isMp3(head);
}

bool FileKinds::isSubtitles(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > Ceilings::kSubtitles.largest)
        return false;
    // A file that says there are no subtitles is one.
    if (SubtitleFile::decode(bytes).trimmed() == "null")
        return true;
    const auto lines = SubtitleFile::parse(bytes, false);
    return lines && lines->totalLine() > 0;
}

bool FileKinds::isPicture(const QByteArray& head) {
    return head.startsWith("\x89PNG\r\n\x1a\n") || head.startsWith("\xFF\xD8\xFF") || head.startsWith("GIF8");
}

bool FileKinds::keep(const QString& path, Kind kind) {
    if (path.isEmpty() || !Files::exists(path))
        return false;
    const bool known = kind != Kind::Database && kind != Kind::Other;
    bool sound = !known || QFileInfo(Files::resolve(path)).size() <= limitsOf(kind).largest;
    switch (sound ? kind : Kind::Other) {
    case Kind::Pack: sound = isPack(Files::read(path).value_or(QByteArray())); break;
    case Kind::Audio: sound = isAudio(headOf(path, kAudioHead)); break;
    case Kind::Movie: sound = isEnciphered(headOf(path, kAudioHead)); break;
    case Kind::Subtitles: sound = isSubtitles(headOf(path, Ceilings::kSubtitles.largest + 1)); break;
    case Kind::Zip: sound = Zip::open(path) != nullptr; break;
    default: break;
    }
    if (!sound)
        Files::remove(path);
    return sound;
}
