// Follows every name in the built content to the file or row that the player would look for.
#include "BuiltContent.h"
#include "base/Files.h"
#include "language/Syllable.h"
#include "media/Decrypt.h"
#include "platform/core/IniFile.h"
#include "platform/io/Zip.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <gmock/gmock.h>

using namespace content;

namespace {

// The order is a contract: the avtid column of av_data_info indexes this list directly, so avtid 3
// is the folder "ty".
const QStringList kFolders{"eg", "gx", "gs", "ty", "sc", "st"};

QJsonDocument siteJson(const QString& path) {
    return QJsonDocument::fromJson(readFile(sitePath(path)));
}

// The address in the update list starts with "{base}/". Without that prefix it is a path within
// the built site, so the package is found through the same entry that announces it.
std::unique_ptr<Zip> dataPackage() {
    const QString address = siteJson("app/qiko/upload/edu/media/update_demo.json")[0]["data"].toString();
    return Zip::open(sitePath(QString(address).remove("{base}/")));
}

// Joins the "value" column of all rows with spaces, so that one string pins both the values and
// their order. The statement must name its column "value". Without ORDER BY the rows come as the
// database yields them, not as an IN list names them.
QString column(const QString& database, const QString& statement) {
    QStringList values;
    for (const Sql::Row& row : query(database, statement))
        values << row.text("value");
    return values.join(' ');
}

// A pack starts with a 16-bit count, followed by 32-bit little-endian offsets that are counted
// from the start of the pack. An entry ends where the next one begins: entry 2 takes its start
// from byte 10 and its end from byte 14.
QByteArray packEntry(const QByteArray& pack, int id) {
    const auto offset = [&](int index) {
        return qFromLittleEndian<quint32>(pack.constData() + 2 + 4 * index);
    };
    return pack.mid(offset(id), offset(id + 1) - offset(id));
}

// The type is a string from "1" to "6". Less one, it picks an index into kFolders, in another
// order than avtid has: type "1" gives 5 and so "st", type "2" gives 0 and so "eg".
void expectPlayable(const QJsonValue& reading, const Zip& package) {
    constexpr int kFolderOfType[] = {5, 0, 3, 2, 4, 1};
    const QString path = "mp3/" + kFolders[kFolderOfType[reading["type"].toString().toInt() - 1]] + '/' +
                         reading["url"].toString();
    // A reading whose id media.db already holds fails here, so the readings of a course must be
    // new to that database.
    EXPECT_TRUE(
        query("media.db", "SELECT * FROM av_data_info WHERE avid = ?", {reading["ydid"].toString()}).empty());
    // With urltype "0" the reading carries its content in the reply itself. With another one the
    // package must hold both the sound and its subtitles under the same path.
    if (reading["urltype"] == "0")
        EXPECT_FALSE(reading["data"].toString().isEmpty());
    else
        EXPECT_THAT(package.names(), testing::IsSupersetOf(QStringList{path + ".bin", path + ".ksc"}));
}

} // namespace

TEST(StarterContent, DictionaryGivesMainReadingsAndCommonCharactersFirst) {
    // A character has one row for each reading, so only the distinct ones are counted.
    EXPECT_EQ(column("zi.db", "SELECT count(DISTINCT hz) AS value FROM zi"), "3500");
    EXPECT_EQ(column("zi.db", "SELECT pinyin AS value FROM zi WHERE hz = '长'"), "cháng zhǎng");
    // LIMIT 1 takes the row that comes first for the syllable, so this fails when a rarer
    // character stands before 手.
    EXPECT_EQ(column("zi.db", "SELECT hz || ci AS value FROM zi WHERE pinyin = 'shǒu' LIMIT 1"), "手小手");
    // The tone moves to a digit at the end and ü becomes v: lǜ is lv4. Three syllables are asked
    // for and two come back, as "de" has no row with that spelling.
    EXPECT_EQ(column("zi.db", "SELECT py AS value FROM py WHERE pinyin IN ('lǜ', 'jú', 'de')"), "ju2 lv4");
    // The dictionary also reads 好吃 hào chī and 高中 gāo zhòng, so they show neither reading.
    EXPECT_EQ(column("zi.db", "SELECT pinyin || ci AS value FROM zi WHERE hz IN ('好', '中')"),
              "zhōng中间 zhòng打中 hǎo好看 hào爱好");
    // The dictionary reads 丝柏 and 车驾 as Taiwan does, and the mainland reads neither with bó or jū.
    EXPECT_EQ(column("zi.db", "SELECT pinyin || ci AS value FROM zi WHERE hz IN ('柏', '车')"),
              "bǎi柏树 chē汽车");
    // Words of our own pinyin: beyond the dictionary, or read otherwise in another place; and no two
    // readings with one word.
    EXPECT_EQ(column("zi.db", "SELECT pinyin || ci AS value FROM zi WHERE hz IN ('数', '棵', '啦')"),
              "la好啦 lā呼啦圈 shù数字 shǔ数数 kē一棵树");
    for (const Sql::Row& row : query("zi.db", "SELECT py FROM py"))
        EXPECT_TRUE(QFile::exists(sitePath("app/qiko/upload/sound/py/" + row.text("py") + ".mp3")));
}

TEST(StarterContent, EveryCharacterHasItsPackAtTheFirstStart) {
    const auto package = dataPackage();
    // The joins drop a character that has no story or no test row, so the least count below is
    // what notices a table that is nearly empty.
    const Sql::Rows rows =
        query("hz.db", "SELECT * FROM hzinfo JOIN hzstory USING (hz) JOIN hztest USING (hz)");
    EXPECT_GE(rows.size(), 200u);
    EXPECT_EQ(column("hz.db", "SELECT bs AS value FROM hzinfo WHERE hz IN ('河', '狗', '刀')"), "犭 刀 氵");
    // Filed as school dictionaries file them, not as the old ones (子, 口, 甘, 刀).
    EXPECT_EQ(column("hz.db", "SELECT bs AS value FROM hzinfo WHERE hz IN ('字', '和', '甜', '龟')"),
              "禾 舌 龟 宀");
    for (const Sql::Row& row : rows) {
        SCOPED_TRACE(row.text("hz").toStdString());
        // The id is padded to four digits: character 7 is in data/0007.bin.
        const QByteArray pack = package->read(QString::asprintf("data/%04d.bin", row.number("id"))).value();
        // The offsets that packEntry reads mean nothing if the header is wrong, so the test stops
        // here instead of going on.
        ASSERT_EQ(qFromLittleEndian<quint16>(pack.constData()), 6);
        // Entry 2 is the sound of the sentence. It must last more than 200 ms for each character:
        // five characters need more than a second.
        EXPECT_GT(millisecondsOf(decoded(packEntry(pack, 2)).size()), 200 * hanOf(row.text("jz")).size());
        EXPECT_FALSE(QImage::fromData(packEntry(pack, 3)).isNull());
    }
}

TEST(StarterContent, ToneCardsNameOnlyWhatTheArchiveHolds) {
    // The tone cards' files are in an archive of their own inside the data package, so it is
    // opened from bytes and not from a path.
    const auto archive = Zip::fromBytes(dataPackage()->read("py_extra_v1.zip").value());
    const QSet<QString> names(archive->names().begin(), archive->names().end());
    QSet<QString> pictured;
    for (const Sql::Row& row : query("hz.db", "SELECT * FROM pyextra")) {
        SCOPED_TRACE(row.text("py").toStdString());
        EXPECT_TRUE(names.contains("pypdsnd/" + row.text("pdsound") + ".mp3"));
        // The equality works both ways: a card with a word needs its sound, and a card without a
        // word must not name one that exists.
        EXPECT_EQ(names.contains("pypdsnd/" + row.text("cisound") + ".mp3"), !row.text("ci").isEmpty());
        // A picture name must be empty or lead to a file. The set counts a picture once, however
        // many cards share it.
        if (names.contains("pyimage/" + row.text("ciimage") + ".jpg"))
            pictured << row.text("ciimage");
        else
            EXPECT_EQ(row.text("ciimage"), "");
        // A changed 一 or 不 is no example of the tone that it is written with.
        const QStringList word = row.text("cipy").split('|');
        // The pinyin of the word has one part for each character, so the index of the syllable is
        // also the index of its character. It is -1 when the word does not contain the card's
        // syllable.
        const qsizetype at = word.indexOf(row.text("py"));
        if (at >= 0 && at < row.text("ci").size() && QStringView(u"一不").contains(row.text("ci").at(at))) {
            EXPECT_TRUE(row.text("py") == "yī" || row.text("py") == "bù") << row.text("ci").toStdString();
        }
    }
    EXPECT_GE(pictured.size(), 150);
    // Three cards in four show a picture of their word.
    EXPECT_GE(4 * column("hz.db", "SELECT count(*) AS value FROM pyextra WHERE ciimage != ''").toInt(),
              3 * column("hz.db", "SELECT count(*) AS value FROM pyextra WHERE ci != ''").toInt());
    // The written u of juān and yú is stored as ü, and üan is divided into ü and an. A syllable
    // without an initial, such as ài, leaves the first field empty. The closing 0 says that the id
    // is not below 1597.
    EXPECT_EQ(column("hz.db",
                     "SELECT printf('%s,%s,%s,%s,%d,%d', sm, ym, ym1, ym2, type, id < 1597) AS value "
                     "FROM pyextra WHERE py IN ('ài', 'juān', 'mā', 'yú')"),
              ",ai,ai,,2,0 j,üan,ü,an,3,1 m,a,a,,0,1 y,ü,ü,,1,0");
    EXPECT_EQ(column("hz.db", "SELECT ci AS value FROM pyextra WHERE py IN ('yí', 'yì')"), "阿姨 艺术");
}

TEST(StarterContent, EveryInitialAndFinalHasItsSoundsAndItsRhyme) {
    const Sql::Rows rows = query(
        "hz.db", "SELECT * FROM pyinfo JOIN pybh USING (py) JOIN pyty USING (py) JOIN pyty_bd USING (py)");
    // An exact count catches both faults of a join: a missing partner drops a row, and a double
    // one repeats it.
    EXPECT_EQ(rows.size(), 23u + 24u);
    for (const Sql::Row& row : rows) {
        QStringList sounds{"py/" + row.text("sound"), "py_des/" + row.text("desc_sound")};
        // Each stroke has its own sound: "u1|u2|i1|i2" asks for four files in pybh.
        for (const QString& stroke : row.text("bh").split('|'))
            sounds << "pybh/" + stroke;
        for (const QString& sound : sounds)
            EXPECT_TRUE(QFile::exists(appPath("data/sound/" + sound + ".mp3"))) << sound.toStdString();
        // The rhyme is found by its name and not by an id, so two rhymes of one name would be as
        // wrong as none.
        EXPECT_EQ(
            query("media.db", "SELECT * FROM av_data_info WHERE avtid = 3 AND tname = ?", {row.text("ty")})
                .size(),
            1u);
    }
    EXPECT_EQ(column("hz.db", "SELECT bh AS value FROM pybh WHERE py = 'ui'"), "u1|u2|i1|i2");
}

TEST(StarterContent, SubtitlesFollowTheirAudio) {
    const CipherSettings cipher = CipherSettings::read(IniFile(appPath("qiko.ini")));
    int enciphered = 0;
    for (const Sql::Row& row : query(
             "media.db", "SELECT * FROM av_data_info JOIN av_py ON id = avid WHERE av_url NOT LIKE '%yd%'")) {
        SCOPED_TRACE(row.text("tname").toStdString());
        const QString path =
            "app/qiko/edu_data/mp3/" + kFolders[row.number("avtid")] + '/' + row.text("av_url");
        const QByteArray stored = readFile(sitePath(path + ".bin"));
        // A first byte of 2 marks an enciphered file, which has to be deciphered before it can be
        // decoded. The count proves at the end that this path was taken at least once.
        enciphered += stored[0] == 2;
        const Pcm sound = decoded(stored[0] == 2 ? Decrypt::decipher(cipher, stored) : stored);

        QString shown;
        for (const QJsonValue line : siteJson(path + ".ksc")["bandu_info"].toArray()) {
            const int start = line["start_time"].toInt();
            ASSERT_LT(line["end_time"].toInt(), millisecondsOf(sound.size()));
            // The first 400 ms of a line must be audible, so a start time that falls into a pause
            // fails.
            EXPECT_GT(rmsOf(std::span(sound).subspan(samplesIn(start), samplesIn(400))), 0.05);
            // There is one flag for each Han character; punctuation has none.
            EXPECT_EQ(line["bandu_flg"].toString().size(), hanOf(line["text"].toString()).size());
            shown += line["text"].toString();
        }
        // The lines joined together must give the whole title and text, so none is left out,
        // repeated or out of place.
        EXPECT_EQ(shown, row.text("title") + row.text("content"));
        // The split keeps empty parts, so a doubled space counts as one syllable too many and
        // fails.
        EXPECT_EQ(hanOf(shown).size(),
                  (row.text("title_py") + ' ' + row.text("content_py")).split(' ').size());
    }
    EXPECT_GT(enciphered, 0);
    // A type with fewer than six items disappears from the list.
    EXPECT_EQ(
        column("media.db", "SELECT avtid AS value FROM av_data_info GROUP BY avtid HAVING count(*) >= 6"),
        "0 1 2 3 4 5");
    EXPECT_THAT(readFile(sitePath("media2/yd_009.lrc")).toStdString(),
                testing::StartsWith("[00:00.02]洗手歌\n[00:02.02]"));
}

TEST(StarterContent, TheCourseTeachesEverythingFromTheDataPackage) {
    const auto package = dataPackage();
    const QJsonDocument reply = siteJson("server/courses.json");
    QString characters;
    QStringList pinyin;
    for (const QJsonValue lesson : reply["kcinfo"][0]["kcksdata"].toArray()) {
        characters += lesson["hzdata"].toString();
        // The parts are skipped when empty because a list may end in "#", which would otherwise
        // add an empty syllable.
        pinyin += lesson["pydata"].toString().split('#', Qt::SkipEmptyParts);
        // Week 3 starts on "{day+0}", and no lesson of another week may.
        EXPECT_EQ(lesson["starttime"] == "{day+0}", lesson["weeknums"] == "3");
        for (const QJsonValue reading : lesson["yddata"].toArray())
            expectPlayable(reading, *package);
    }
    // The comparison ignores order but not number: a character taught twice fails like one that is
    // never taught. Removing the spaces undoes the joining in column().
    EXPECT_THAT(characters, testing::UnorderedElementsAreArray(
                                column("hz.db", "SELECT hz AS value FROM hzinfo").remove(' ')));
    EXPECT_THAT(pinyin, testing::UnorderedElementsAreArray(kInitials + kFinals + kWholeSyllables));

    // The second course is of the other kind, with its lessons in three separate lists instead of
    // kcksdata.
    for (const char* list : {"lessondata", "yddata", "pydata"})
        EXPECT_FALSE(reply["kcinfo"][1][list][0]["hzbuf"].toString().isEmpty()) << list;
    const QJsonArray builtIn =
        QJsonDocument::fromJson(readFile(appPath("data/default_course.txt")))["kcinfo"][0]["kcksdata"]
            .toArray();
    EXPECT_EQ(builtIn.size(), 3);
    for (const QJsonValue lesson : builtIn)
        expectPlayable(lesson["yddata"][0], *package);
}
