/*
 * Pairs, for several kinds of input, a function that gathers small examples with one that hands
 * arbitrary bytes to the player's own readers. `fuzzTargets` holds the pairs by name, and a run
 * uses one of them. Input that a reader turns down is simply passed over, while `qFatal` ends the
 * process when a rule is broken or the setup cannot work, so that the fuzzer records it. Several
 * readers write below the app root folder, so the folders must be set before they run.
 */
#include "Targets.h"

#include "characters/utils/HanZiStrokes.h"
#include "dataserver/entry/CourseInfo.h"
#include "dataserver/entry/HzInfo.h"
#include "dataserver/entry/PyXbPlayInfo.h"
#include "dataserver/entry/TeachingDoc.h"
#include "dataserver/model/OrganizateModel.h"
#include "dataserver/utils/AdvertUtil.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/FileKinds.h"
#include "dataserver/utils/LooseJson.h"
#include "dataserver/utils/MediaUpdateUtil.h"
#include "dataserver/utils/UpdateUtil.h"
#include "frame/utils/CommUtil.h"
#include "media/ui/SeekBar.h"
#include "media/utils/SubtitleFile.h"
#include "platform/core/Loop.h"
#include "platform/core/Run.h"
#include "platform/display/Bitmap.h"
#include "platform/io/Zip.h"
#include "platform/sound/Sound.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtEndian>

#include <sodium.h>

namespace {

// The limit holds for each call of `filesOf`, so a target that searches several folders can have
// more examples than this.
constexpr int kMostExamples = 24;
constexpr int kDigestSize = 32;
// The eight bytes of the mark "qikomov1" and the digest, 40 bytes together.
constexpr int kMovieHeadSize = 8 + kDigestSize;

/// The smallest files of a kind.
QByteArrayList filesOf(const QString& folder, const QStringList& patterns) {
    QByteArrayList files;
    for (QDirIterator found(folder, patterns, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        files.append(Files::read(found.next()).value_or(QByteArray()));
    // A file that cannot be read counts as empty and therefore sorts to the front.
    std::ranges::sort(files, {}, &QByteArray::size);
    return files.mid(0, kMostExamples);
}

// Four bytes with the lowest first: 300 becomes 2C 01 00 00.
QByteArray word(qsizetype number) {
    const auto value = qToLittleEndian(static_cast<quint32>(number));
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A movie is fuzzed inside its digest and its compression, which would turn away nearly everything.
QByteArray structureOf(const QByteArray& movie) {
    // `qUncompress` expects the unpacked size in front, highest byte first, while the movie keeps
    // it lowest byte first right behind its head. The packed size follows it, so the compressed
    // data begins 8 bytes after the head.
    const auto size = qToBigEndian(qFromLittleEndian<quint32>(movie.constData() + kMovieHeadSize));
    return qUncompress(QByteArray(reinterpret_cast<const char*>(&size), sizeof size) +
                       movie.mid(kMovieHeadSize + 8));
}

// The reverse of `structureOf`: whatever the fuzzer made of the structure gets a matching size,
// compression and digest, so the mutation reaches the movie's parser.
QByteArray movieAround(const QByteArray& structure) {
    static const QByteArray image = Files::read("data/py_image/not_has_py_image.png").value_or(QByteArray());
    static const QByteArray sound = Files::read("data/sound/effect/touch.mp3").value_or(QByteArray());
    // `qCompress` puts its own four-byte size in front. It is cut off, because the body states
    // both sizes in its own byte order. Level 1 is the quickest, which counts when this runs for
    // every input.
    const QByteArray packed = qCompress(structure, 1).mid(4);
    const QByteArray body = word(structure.size()) + word(packed.size()) + packed + word(1) +
                            word(image.size()) + image + word(1) + word(sound.size()) + sound;
    // The digest covers the body only, so it can be taken only once the body is complete.
    QByteArray digest(kDigestSize, 0);
    crypto_generichash(reinterpret_cast<uchar*>(digest.data()), kDigestSize,
                       reinterpret_cast<const uchar*>(body.constData()), body.size(), nullptr, 0);
    return "qikomov1" + digest + body;
}

QByteArrayList movieExamples(const QString&) {
    QByteArrayList structures;
    for (const char* folder : {"data/library", "data/swf_ui", "data/write"}) {
        for (const QByteArray& movie : filesOf(Files::resolve(folder), {"*.swf"}))
            structures.append(structureOf(movie));
    }
    // Without this check a change of the format would go unnoticed: each input would be turned
    // down at the door and the parser never reached.
    if (!MovieClip::fromBytes(movieAround(structures.value(0))))
        qFatal("The movie file's form has changed.");
    return structures;
}

void playMovie(const QByteArray& structure) {
    const auto clip = MovieClip::fromBytes(movieAround(structure));
    if (!clip)
        return;
    // At a tenth of the scale, 128 by 72 pixels show an area of 1280 by 720, which keeps the
    // drawing cheap.
    const auto screen = make<Bitmap>(128, 72);
    // The first, the middle and the last frame: 1, 5 and 10 for a movie of ten. A movie of a
    // single frame gives 1, 0 and 1.
    for (const int frame : {1, clip->totalFrames() / 2, clip->totalFrames()}) {
        clip->gotoAndPlay(frame);
        Clock::step();
        screen->draw(*clip, Matrix::scaling(0.1, 0.1));
    }
}

QByteArrayList packExamples(const QString& site) {
    // Without most of the movie, which is fuzzed by itself.
    QByteArrayList packs = filesOf(site + "/app/qiko/edu_data/data", {"*.bin"}).mid(0, 3);
    for (QByteArray& pack : packs) {
        // A pack starts with a two-byte count, and four-byte offsets follow. The offset at place
        // `HZ_ENC4` is read here, and the pack is cut 64 bytes behind the point it names.
        pack.truncate(qFromLittleEndian<quint32>(pack.constData() + 2 + 4 * HzInfo::HZ_ENC4) + 64);
        // The last offset is the end, or the check of the pack would turn the example away.
        const int count = qFromLittleEndian<quint16>(pack.constData());
        // With a count of 3, bytes 14 to 17 receive the new length. Four bytes replace four, so
        // the other offsets stay where they are.
        pack.replace(2 + 4 * count, 4, word(pack.size()));
    }
    return packs;
}

void readPack(const QByteArray& bytes) {
    const auto character = make<HzInfo>();
    QFile file(AppFile::getAppRoot() + character->getHzDataPath());
    // The file is still open when `loadData` runs, so it is written without a buffer; otherwise
    // the bytes might not have reached the disk yet.
    if (!Files::createFolder(QFileInfo(file).path()) ||
        !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("The pack cannot be written.");
    file.write(bytes);
    FileKinds::isPack(bytes);
    character->loadData({}, {});
    Loop::settle();
    // The loop also asks for the id just behind `HZ_ENC4`. An entry that is missing goes to the
    // decoder as empty bytes, so that case is tried as well.
    for (unsigned id = 0; id <= HzInfo::HZ_ENC4 + 1; ++id) {
        const QByteArray entry = character->getDataById(id).value_or(QByteArray());
        if (id == HzInfo::HZ_IMAGE)
            Bitmap::decode(entry);
        else
            Sound::fromBytes(entry);
    }
}

/// Writes the bytes where the player would keep a file of that name.
QString placed(const QString& name, const QByteArray& bytes) {
    const QString path = AppFile::inRoot("", name);
    if (!Files::write(path, bytes))
        qFatal("The file cannot be written.");
    return path;
}

void readSubtitles(const QByteArray& bytes) {
    // `usable` is given a path and not the bytes, so they have to be on the disk first. The name
    // is fixed, and each input replaces the one before.
    FileKinds::usable(placed("mp3/eg/a.ksc", bytes));
    // Both settings of `removePun` are tried on the same bytes. The parsed lines are bounded
    // before their texts are taken.
    for (const bool removePun : {false, true}) {
        if (auto lines = SubtitleFile::parse(bytes, removePun))
            lines->bound(Ceilings::kSubtitleLines, Ceilings::kSubtitleLineLength).texts();
    }
}

// The beginning of each, which is what the check reads, and one behind a tag.
QByteArrayList audioExamples(const QString& site) {
    QByteArrayList heads = filesOf(site + "/app/qiko/edu_data/mp3", {"*.bin"}).mid(0, 4) +
                           filesOf(site + "/media2", {"*.mp3"}).mid(0, 4);
    for (QByteArray& head : heads)
        head.truncate(4096);
    // The tag's length is written with seven bits to a byte, so its last four bytes 0, 0, 1, 0
    // mean 128, and 128 zero bytes follow. The explicit 10 is needed because the text itself
    // contains zeros.
    if (!heads.isEmpty())
        heads.append(QByteArray("ID3\3\0\0\0\0\1\0", 10) + QByteArray(128, 0) + heads.last());
    return heads;
}

void readAudio(const QByteArray& bytes) {
    FileKinds::usable(placed("mp3/eg/a.bin", bytes));
    FileKinds::isPicture(bytes);
    FileKinds::isEnciphered(bytes);
}

// A row is written as the count of its strokes, a blank and its geometry.
QByteArrayList strokeExamples(const QString&) {
    QByteArrayList rows;
    for (const char* character : {"一", "人", "口"}) {
        // A character without a row is skipped, so there may be fewer than three examples.
        if (const auto row = HanZiDataUtil::getInstance().getStrokeByHZ(character))
            rows.append(QByteArray::number(row->strokes_nums) + ' ' + row->point.toUtf8());
    }
    return rows;
}

void writeStrokes(const QByteArray& bytes) {
    constexpr int kFrames = 5;
    const QString text = QString::fromUtf8(bytes);
    const auto view = make<HanZiStrokes>();
    // Takes apart the form that `strokeExamples` writes. "3 a b" gives 3 strokes and the geometry
    // "a b", since only the first blank separates. A beginning that is no number gives 0.
    view->analyzeObject(HanZiDataUtil::Strokes{.strokes_nums = text.section(' ', 0, 0).toInt(),
                                               .point = text.section(' ', 1)});
    view->drawAllOutLine();
    view->playOnce(view->totals() - 1);
    for (int frame = 0; frame < kFrames; ++frame)
        Clock::step();
    make<Bitmap>(45, 45)->draw(*view, Matrix::scaling(0.1, 0.1));
}

QByteArrayList courseExamples(const QString& site) {
    QByteArrayList replies;
    const auto reply = LooseJson::parse(Files::read(site + "/server/courses.json"));
    for (const QJsonValue course : reply["kcinfo"].toArray()) {
        // Two entries of each list are enough to mutate.
        QJsonObject shortened = course.toObject();
        // `field` refers to the entry inside the object even without an `&`, so the assignment
        // changes `shortened`. A list of five keeps its first and fifth element; values that are
        // not lists count as empty ones and stay as they are.
        for (auto field : shortened) {
            if (const QJsonArray list = field.toArray(); list.size() > 2)
                field = QJsonArray{list.first(), list.last()};
        }
        replies.append(
            QJsonDocument(QJsonArray{shortened}).toJson(QJsonDocument::Compact).replace("{day", "2026-03"));
    }
    return replies;
}

void storeCourses(const QByteArray& bytes) {
    const QJsonValue courses = LooseJson::parse(bytes);
    if (!courses.isArray())
        return;
    OrganizateModel::initCourses(courses.toArray());
    // The courses are fetched back from the model, and the values worked out from them are asked
    // for too, so that odd fields are used and not just stored.
    for (const auto& course : OrganizateModel::getCourseAll()) {
        course->_curLessonHzInfo();
        course->nextWeek();
        for (const WeekInfo& week : course->weekInfos())
            week.toString();
    }
}

QByteArrayList listExamples(const QString& site) {
    // `readList` hands the same bytes to all of its readers, so examples of quite different forms
    // share this one target.
    return filesOf(site, {"advert.xml", "update_demo.*", "lx_ini.json", "media_url.bin"}) +
           QByteArrayList{"0,1500,4000", "data/0001.bin|mp3/eg/a.ksc"};
}

void readList(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    AdvertUtil::choose(bytes);
    const QJsonValue json = LooseJson::parse(bytes);
    UpdateUtil::isNewer(LooseJson::text(json["version"]), "1.0.0");
    LooseJson::number(json[0]["version"]);
    // Whatever `inRoot` makes of a name must be empty or lie below the app root. The slash in the
    // comparison matters: without it a neighbouring folder whose name merely begins like the root
    // would pass as inside.
    for (const QString& name : CommUtil::spliteString(text, "|", false, false)) {
        if (const QString path = AppFile::inRoot("", name);
            !path.isEmpty() && !path.startsWith(AppFile::getAppRoot() + '/'))
            qFatal("A name leads out of the app root folder.");
    }
    if (PyXbPlayInfo points; points.load(text))
        make<SelectSeekBar>(1000, 20)->setBetweenList(points.xbRectInfos, 60'000);
}

bool isOwnData(const QString& name) {
    // Matches only at the top of the folder: "LOG.DB-journal" and "log.db/x" are own data,
    // "a/log.db" and "log.db2" are not. Case is ignored because some file systems ignore it.
    static const QRegularExpression own(R"(^(user1_v2|log)\.db(-journal|-wal|-shm)?(/|$))",
                                        QRegularExpression::CaseInsensitiveOption);
    return own.match(name).hasMatch();
}

/// Read as a picture archive, and unpacked as a data package into a folder of its own, which then holds
/// nothing of the class's own data.
void readZip(const QByteArray& bytes) {
    if (const auto archive = Zip::fromBytes(bytes)) {
        archive->content();
        for (const QString& name : archive->names()) {
            archive->size(name);
            archive->read(name, Ceilings::kPictureList);
        }
    }
    const QString folder = AppFile::inRoot("", "package");
    // Emptied first, or files from an earlier input could set off the check below.
    Files::removeTree(folder);
    const auto package = make<ZipUtil>(placed("package.zip", bytes));
    package->guard = MediaUpdateUtil::packageGuard();
    package->guard->largest = 1 << 20;
    // A small archive can unpack to a huge size, so larger contents are not written out at all.
    if (package->content() < (64 << 20))
        package->unZip(folder);
    Loop::settle();
    for (QDirIterator found(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         found.hasNext();) {
        // Folder and slash are taken off, so the pattern sees a name relative to the package, such
        // as "log.db".
        if (isOwnData(found.next().sliced(folder.size() + 1)))
            qFatal("A package reaches the class's own data.");
    }
}

} // namespace

const QMap<QString, FuzzTarget>& fuzzTargets() {
    // The lambdas capture nothing, which lets them turn into the plain function pointers that
    // `FuzzTarget` holds.
    static const QMap<QString, FuzzTarget> targets{
        {"movie", {movieExamples, playMovie}},
        {"pack", {packExamples, readPack}},
        {"audio", {audioExamples, readAudio}},
        {"subtitles",
         {[](const QString& site) {
              // The second search secures places for the `.lrc` files; in the first, smaller
              // `.ksc` files could take all of them.
              return filesOf(site, {"*.ksc", "*.lrc"}) + filesOf(site, {"*.lrc"});
          },
          readSubtitles}},
        {"strokes", {strokeExamples, writeStrokes}},
        {"courses", {courseExamples, storeCourses}},
        {"lists", {listExamples, readList}},
        {"zip",
         {[](const QString&) {
              // One archive has a name that leads upwards. The other reaches the own data through
              // "./", a doubled slash and capital letters.
              return QByteArrayList{
                  Zip::pack({{"a/b.txt", QByteArray(300, 'b')}, {"../c", "c"}}),
                  Zip::pack({{".//user1_v2.db", "x"}, {"./LOG.DB-journal", "x"}, {"a.db", "x"}})};
          },
          readZip}},
    };
    return targets;
}
