#include "dataserver/DataTest.h"

#include "dataserver/entry/CourseInfo.h"
#include "dataserver/model/LogModel.h"
#include "dataserver/model/LujingModel.h"
#include "dataserver/model/RecordModel.h"
#include "dataserver/utils/LxDataUpdateUtil.h"
#include "dataserver/utils/MediaUpdateUtil.h"
#include "dataserver/utils/SqliteUtil.h"
#include "frame/ui/Global.h"
#include "platform/io/Zip.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QtEndian>

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using Fault = StandIn::Fault;

namespace {

constexpr auto kPackageList = "app/qiko/upload/edu/media/update_demo.json";

class DataUpdateTest : public DataTest {
protected:
    // The list opens with a bare 7, which the update has to pass over to reach the object. Nothing
    // is returned: callers judge the outcome by the stored version or by what a model reads.
    void offerFile(int id, int version, const QByteArray& bytes) {
        site.put("file", bytes);
        site.put("app/qiko/upload/edu/lxdata/lx_ini.json",
                 QString(R"([7, {"id": "%1", "version": %2, "path": "{base}/file"}])")
                     .arg(id)
                     .arg(version)
                     .toUtf8());
        make<LxDataUpdateUtil>(id)->update();
        settle();
    }

    // The text goes into the statement as it is, so it may hold neither a quote nor a semicolon.
    static QByteArray segmentTimes(const QString& times) {
        return database("CREATE TABLE hzlujing (hz, ljbuf); INSERT INTO hzlujing VALUES ('大', '" + times +
                        "')");
    }

    /// One object for each upload that the stand-in has kept.
    QList<QJsonDocument> uploads() {
        QList<QJsonDocument> kept;
        for (const QByteArray& line :
             Files::read(site.folder.filePath("state/logs.jsonl")).value_or("").split('\n')) {
            // The piece after the last line break is empty and is no upload.
            if (!line.isEmpty())
                kept.append(QJsonDocument::fromJson(line));
        }
        return kept;
    }

    // The date has to be in the options before restart(), which starts the player on that day of
    // March 2026.
    void restartOn(int day) {
        options.date = QDate(2026, 3, day);
        restart();
    }
};

TEST_F(DataUpdateTest, UnpackingReportsLaterAndStaysInsideItsFolder) {
    std::vector<std::pair<int, int>> reports;
    const auto unpack = [&](const QByteArray& archive) {
        reports.clear();
        Files::write(home.filePath("a.zip"), archive);
        const auto zip = make<ZipUtil>(home.filePath("a.zip"));
        // The listener is attached after unZip() and still hears everything, since reports come
        // only once settle() lets events run.
        zip->unZip();
        zip->unZipProgress = {Run::owner(), [&](int done, int total) { reports.emplace_back(done, total); }};
        settle();
    };
    unpack(
        Zip::pack({{"a/", ""}, {"a/b", "text"}, {"../out", "x"}, {home.filePath("out"), "x"}, {"c/", ""}}));
    // Entries that would land outside the folder write nothing but still count: all five are done
    // at the end.
    EXPECT_THAT(reports, ElementsAre(Pair(2, 5), Pair(5, 5)));
    EXPECT_EQ(Files::read(inRoot("a/b")), "text");
    EXPECT_TRUE(Files::exists(inRoot("c")));
    EXPECT_FALSE(Files::exists(inRoot("../out")) || Files::exists(home.filePath("out")));

    // These 22 bytes are the end record of a valid archive without entries. It reports 0 of 0, so
    // a caller waiting for the end is not left hanging.
    unpack("PK\5\6" + QByteArray(18, 0));
    EXPECT_THAT(reports, ElementsAre(Pair(0, 0)));
}

TEST_F(DataUpdateTest, InstallsTheNewerPackagesInListOrder) {
    Global::setDataVersion(3);
    site.put("5.zip", Zip::pack({{"shared", "5"}, {"data/five", ""}}));
    site.put("4.zip", Zip::pack({{"shared", "4"}}));
    // With version 3 stored, 2 is skipped; its archive is not even on the server. 5 is installed
    // before 4, as listed, so "shared" ends as "4" while the stored version is the highest, 5. A
    // version may be a number or a text.
    site.put(
        kPackageList,
        R"([{"data": "{base}/2.zip", "version": 2}, {"data": "{base}/5.zip", "version": "5"}, {"data": "{base}/4.zip", "version": 4}])");
    EXPECT_TRUE(updatePackages());
    EXPECT_EQ(Global::getDataVersion(), 5);
    EXPECT_EQ(Files::read(inRoot("shared")), "4");
    EXPECT_TRUE(Files::exists(inRoot("data/five")));
    EXPECT_FALSE(Files::exists(inRoot("4.zip")));

    // A version no higher than the stored 5, an item without an address and replies of the wrong
    // shape all count as nothing to do: false, but no toast.
    for (const char* list :
         {R"([{"data": "{base}/5.zip", "version": 5}])", R"([{"version": 9}])", "{}", "[1]", "<html>"}) {
        site.put(kPackageList, list);
        EXPECT_FALSE(updatePackages()) << list;
        EXPECT_EQ(toast(), "");
    }
}

TEST_F(DataUpdateTest, APackageThatFailsLeavesTheVersionAndTheOldFileAndNoArchive) {
    QByteArray altered = Zip::pack({{"kept", "new"}});
    // The replacement has the same length, so every offset still fits and only the checksum
    // recorded for "new" is wrong.
    site.put("altered.zip", altered.replace("new", "mew"));
    // "kept" is a file on disk, so nothing can be created below it; folder.zip asks for a folder
    // in its very place.
    site.put("blocked.zip", Zip::pack({{"kept/below", ""}}));
    site.put("folder.zip", Zip::pack({{"kept/", ""}}));
    site.put("short.zip", Zip::pack({{"kept", "new"}}));
    site.server->setFault(Fault::CutShort, "short.zip");
    site.put("first.zip", Zip::pack({{"first", "new"}}));
    Files::write(inRoot("kept"), "old");

    for (const QByteArray name :
         {"altered.zip", "blocked.zip", "folder.zip", "short.zip", "missing.zip", ".."}) {
        // Both items carry version 1 and first.zip is sound, yet the version stays 0: it counts
        // only once all of its packages are in. That is also why each round tries again.
        site.put(kPackageList,
                 R"([{"version": 1, "data": "{base}/first.zip"}, {"version": 1, "data": "{base}/)" + name +
                     "\"}]");
        EXPECT_FALSE(updatePackages()) << name.data();
        EXPECT_EQ(toast(), "数据更新失败");
        EXPECT_THAT(Files::entries(inRoot("")).filter(".zip"), IsEmpty()) << name.data();
        // Each round shows the same text, so a toast still standing from the last one could
        // satisfy the next check.
        wait(5000);
    }
    EXPECT_EQ(Global::getDataVersion(), 0);
    EXPECT_EQ(Files::read(inRoot("kept")), "old");
}

/// An archive whose entries claim to unpack to these sizes, which their headers say and their bytes do not.
QByteArray claiming(const QList<std::pair<QString, quint32>>& entries) {
    QList<std::pair<QString, QByteArray>> packed;
    for (const auto& entry : entries)
        packed.append({entry.first, "x"});
    QByteArray archive = Zip::pack(packed);
    // The unpacked size is a little-endian 32-bit field, 24 bytes into a directory header and 22
    // bytes into a local one. Both are changed so that the two agree.
    for (const auto& [signature, sizeAt] : {std::pair{"PK\1\2", 24}, {"PK\3\4", 22}}) {
        qsizetype at = 0;
        for (const auto& entry : entries) {
            at = archive.indexOf(signature, at);
            qToLittleEndian<quint32>(entry.second, archive.data() + at + sizeAt);
            // Stepping over the signature makes the next search find the next header. This pairs
            // sizes with headers only because pack() writes the entries in the order given.
            at += 4;
        }
    }
    return archive;
}

/// An archive of one entry whose directory names it `copies` times under one-letter names, so that all of
/// them unpack the same bytes.
QByteArray overlapping(const QByteArray& content, int copies) {
    const QByteArray archive = Zip::pack({{"a", content}});
    const qsizetype directory = archive.indexOf("PK\1\2");
    const qsizetype end = archive.indexOf("PK\5\6");
    QByteArray entries;
    // A directory header has 46 fixed bytes and then the name, so byte 46 is the one letter to
    // change. The offset of the local header is copied untouched, which makes every copy point to
    // the same data.
    for (int i = 0; i < copies; ++i)
        entries += archive.sliced(directory, end - directory).replace(46, 1, QByteArray(1, char('a' + i)));
    QByteArray tail = archive.sliced(end);
    // The end record holds the entry count twice, at 8 and 10, and the directory's size at 12. The
    // directory's start does not move, so that field can stay.
    qToLittleEndian<quint16>(copies, tail.data() + 8);
    qToLittleEndian<quint16>(copies, tail.data() + 10);
    qToLittleEndian<quint32>(entries.size(), tail.data() + 12);
    return archive.first(directory) + entries + tail;
}

TEST_F(DataUpdateTest, APackageOverItsCeilingsIsRefusedBeforeAnythingIsWrittenAndNotFetchedAgain) {
    constexpr quint32 kMiB = 1 << 20;
    Files::write(inRoot("kept"), "old");
    QByteArray noise(300'000, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) ^ (i >> 5));
    // Each of the six entries stays below the 600 MB of the first case, but together they claim
    // 3000 MiB, which is more than a signed 32-bit sum can hold. The archives themselves are tiny,
    // so only the claimed sizes can lead to refusal.
    const std::pair<const char*, QByteArray> packages[] = {
        {"an entry of 600 MB", claiming({{"kept", 1}, {"big", 600 * kMiB}})},
        {"3 GB in all", claiming({{"kept", 1},
                                  {"a", 500 * kMiB},
                                  {"b", 500 * kMiB},
                                  {"c", 500 * kMiB},
                                  {"d", 500 * kMiB},
                                  {"e", 500 * kMiB},
                                  {"f", 500 * kMiB}})},
        {"entries that share their bytes", overlapping(QByteArray(8 * kMiB, 0), 4)},
        {"entries that share bytes that do not shrink", overlapping(noise, 4)},
        {"no archive", "<html>"},
    };
    // One copy opens, so the refusal of four comes from sharing bytes and not from a badly built
    // archive.
    ASSERT_TRUE(Zip::fromBytes(overlapping(noise, 1)));
    int version = 0;
    for (const auto& [name, archive] : packages) {
        SCOPED_TRACE(name);
        site.put("p.zip", archive);
        // Every round needs a higher version, because a refused one is stored as if installed.
        // This differs from a package that fails on the way, which leaves the version alone and is
        // tried again.
        site.put(kPackageList,
                 QString(R"([{"data": "{base}/p.zip", "version": %1}])").arg(++version).toUtf8());
        EXPECT_FALSE(updatePackages());
        EXPECT_EQ(toast(), "数据更新失败");
        EXPECT_FALSE(Files::exists(inRoot("p.zip")));
        // The same package would be refused again: it is not fetched at the next start.
        EXPECT_EQ(Global::getDataVersion(), version);
        // Empties the record of requests, so that the count below covers the second start alone.
        site.server->takeRequests();
        EXPECT_FALSE(updatePackages());
        EXPECT_EQ(site.server->takeRequests().filter("p.zip").size(), 0);
        wait(5000);
    }
    EXPECT_EQ(Files::read(inRoot("kept")), "old");
    EXPECT_THAT(Files::entries(inRoot("")), Not(Contains(AnyOf("a", "b", "big"))));
}

TEST_F(DataUpdateTest, APackageNeverBringsTheClassesOwnDataNorADatabaseThatIsNone) {
    logIn();
    // The class's data and the optional file are stored first, so there is something a package
    // could damage.
    RecordModel::getInstance().setCurCourseSzlbuf(1, "大");
    offerFile(3, 1, segmentTimes("first"));
    // However an entry spells it, the path it would be written to decides.
    const QStringList own{"user7_v2.db",     "./user7_v2.db",     ".//user7_v2.db",
                          "USER7_V2.DB",     "user.db",           "log.db",
                          "log.db-journal",  "nafo_7_v3.db",      "./user7_v2.db-journal",
                          "user7_v2.db-wal", "hz_v12.db-journal", "Log.DB-Journal"};
    using Entry = std::pair<QString, QByteArray>;
    QList<Entry> entries;
    for (const QString& name : own)
        entries.append(Entry(name, "junk"));
    // These two try the same names as folders: one in place of a journal, one below the database
    // itself.
    entries.append(Entry("user7_v2.db-journal/", ""));
    entries.append(Entry("./user7_v2.db/below", "junk"));
    entries.append(Entry("hz_xb_v1.db", "<html>"));
    // A real database under a name that is not the class's own passes, which shows that .db files
    // are not refused wholesale.
    entries.append(Entry(
        "cy_lab.db", database("CREATE TABLE cy_img (tag, image); INSERT INTO cy_img VALUES ('大', 'd')")));
    entries.append(Entry("new.txt", "new"));
    site.put("p.zip", Zip::pack(entries));
    site.put(kPackageList, R"([{"data": "{base}/p.zip", "version": 1}])");

    EXPECT_TRUE(updatePackages());
    for (const QString& name : own)
        EXPECT_NE(Files::read(inRoot(name)), "junk") << name.toStdString();
    // SQLite applies a journal or a write-ahead log that it finds beside a database when it next
    // opens it, so these files could change the data without touching the database file.
    for (const char* name : {"user7_v2.db-journal", "user7_v2.db-wal", "hz_v12.db-journal", "log.db-journal"})
        EXPECT_FALSE(Files::exists(inRoot(name))) << name;
    // Closing first makes the next read come from the file rather than from the open connection.
    RecordModel::close();
    EXPECT_EQ(RecordModel::getInstance().getCurCourseSzlbuf(1), "大");
    EXPECT_EQ(LujingModel().getHzLujing("大"), "first");
    EXPECT_EQ(Files::read(inRoot("new.txt")), "new");
    EXPECT_TRUE(SqliteUtil::holds(inRoot("cy_lab.db"), {"tag, image FROM cy_img"}));
    EXPECT_FALSE(Files::exists(inRoot("hz_xb_v1.db.unpacked")));
}

TEST_F(DataUpdateTest, APackageWithAnEntryLeftOutComesOnlyOnce) {
    site.put("p.zip", Zip::pack({{"hz_xb_v1.db", "<html>"},
                                 {"../outside", "x"},
                                 {"log.db", "junk"},
                                 {"./data/a.txt", "a"},
                                 {"data//b.txt", "b"}}));
    site.put(kPackageList, R"([{"data": "{base}/p.zip", "version": 1}])");
    QList<qsizetype> fetched;
    for (int start = 0; start < 3; ++start) {
        site.server->takeRequests();
        updatePackages();
        fetched.append(site.server->takeRequests().filter("p.zip").size());
    }
    // The three entries left out never reach the disk, and their absence must not make version 1
    // look incomplete, or the package would be fetched at every start.
    EXPECT_THAT(fetched, ElementsAre(1, 0, 0));
    // An entry that was installed does count. It was packed as data//b.txt and is missed under its
    // plain path.
    ASSERT_TRUE(Files::remove(inRoot("data/b.txt")));
    updatePackages();
    EXPECT_EQ(Files::read(inRoot("data/b.txt")), "b");
}

TEST_F(DataUpdateTest, AVersionCountsOnlyWhileItsFilesAreThere) {
    site.put("p.zip", Zip::pack({{"teaching_docs/1/doc.json", "{}"}, {"other", ""}}));
    site.put(kPackageList, R"([{"data": "{base}/p.zip", "version": 1}])");
    EXPECT_TRUE(updatePackages());
    EXPECT_FALSE(updatePackages());
    ASSERT_TRUE(Files::removeTree(inRoot("teaching_docs")));
    EXPECT_TRUE(updatePackages());
    EXPECT_TRUE(Files::exists(inRoot("teaching_docs/1/doc.json")));

    // A data file that is some page in its place counts as missing, whatever version is stored.
    offerFile(3, 1, segmentTimes("first"));
    // Version 1 is stored and offered again. With a usable file in place it would be ignored, but
    // here the file has to be replaced.
    Files::write(LxDataUpdateUtil::getDataFile(3), "<html>");
    offerFile(3, 1, segmentTimes("again"));
    EXPECT_EQ(LujingModel().getHzLujing("大"), "again");
}

TEST_F(DataUpdateTest, ShowsProgressAndGoesOnUnseenAfterBack) {
    // Percentages are rounded down: 1.2 of 3.5 million bytes is 34.28 and shows as 34. The small
    // download shows no megabytes. In unpacking, 2 of 3 gives 66, while 1 of 3 still shows 0.
    EXPECT_EQ(MediaUpdateUtil::downloadTitle(250'000, 500'000, 1, 2), "正在更新数据 (   50%  1/2 )");
    EXPECT_EQ(MediaUpdateUtil::downloadTitle(1'200'000, 3'500'000, 2, 2),
              "正在更新数据 ( 1/3MB   34%  2/2 )");
    EXPECT_EQ(MediaUpdateUtil::unpackTitle(1, 3, 1, 2), "正在解压数据 ( 0% 1/2 )");
    EXPECT_EQ(MediaUpdateUtil::unpackTitle(2, 3, 1, 2), "正在解压数据 ( 66% 1/2 )");

    site.put("a.zip", Zip::pack({{"a", ""}, {"b", ""}}));
    site.put(kPackageList, R"([{"data": "{base}/a.zip", "version": 1}])");
    site.server->setFault(Fault::Stall, "a.zip");
    // The test keeps no hold on the update, which nevertheless has to live on after its scene is
    // closed.
    make<MediaUpdateUtil>()->load();
    settle();
    EXPECT_TRUE(shows("正在更新数据 ( 0%  1/1 )"));
    press("back");
    EXPECT_THAT(scenes(), IsEmpty());
    site.server->setFault(Fault::None);
    EXPECT_TRUE(driver().until([] {
        QThread::msleep(10);
        return Global::getDataVersion() == 1;
    }));
}

TEST_F(DataUpdateTest, AnOptionalFileIsReplacedOnlyByANewerUsableOne) {
    offerFile(3, 1, segmentTimes("first"));
    // Opened before the replacement, this model goes on reading "first" afterwards, so an open
    // reader is not disturbed.
    LujingModel reading;
    offerFile(3, 1, segmentTimes("same"));
    // A page and a database without the needed table are both turned down and leave version 1
    // stored, which is why version 2 can still be installed below.
    offerFile(3, 2, "<html>");
    offerFile(3, 2, database("CREATE TABLE other (a)"));
    EXPECT_EQ(LujingModel().getHzLujing("大"), "first");
    EXPECT_EQ(Global::getLxDataVersion(3), 1);
    offerFile(3, 2, segmentTimes("second"));
    EXPECT_EQ(LujingModel().getHzLujing("大"), "second");
    EXPECT_EQ(reading.getHzLujing("大"), "first");

    Files::write(LxDataUpdateUtil::getDataFile(2), Zip::pack({{"as shipped", ""}}));
    // A shipped file has no stored version, yet 2 is not taken and 3 is.
    offerFile(2, 2, Zip::pack({{"a", ""}}));
    EXPECT_EQ(Global::getLxDataVersion(2), 0);
    offerFile(2, 3, Zip::pack({{"a", ""}}));
    EXPECT_EQ(Global::getLxDataVersion(2), 3);
}

TEST_F(DataUpdateTest, TheLogSendsEarlierDaysUntilTheServerHasTakenThem) {
    // "time" and the piece of SQL are no counters and must be dropped: as a column name, the
    // latter would set lyl to 5. The amounts add up, so dyd becomes 12 + 8 = 20.
    LogModel::getInstansce().add({{"dyd", 12}, {"time", 1}, {"lyl = 5, dyd", 1}, {"lyl", 0}});
    LogModel::getInstansce().setInfo("dyd", 8);
    site.server->setFault(Fault::Refuse);
    restartOn(19);
    LogModel::getInstansce().setInfo("app_c", 1);
    settle();

    site.server->setFault(Fault::None);
    // The 18th was refused on the 19th, so both days go out together now. The 20th follows alone,
    // which makes two uploads.
    restartOn(20);
    LogModel::getInstansce().setInfo("lyl", 3);
    Clock::setDateTime(QDate(2026, 3, 21).startOfDay());
    settle();
    restartOn(21);
    // The bare call is needed: after a restart the model exists only once it is asked for.
    LogModel::getInstansce();
    settle();

    const auto sent = uploads();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0]["eid"], "-1");
    EXPECT_EQ(sent[0]["days"].toArray().size(), 2);
    EXPECT_EQ(sent[0]["days"][0].toObject().size(), 14);
    EXPECT_EQ(sent[0]["days"][0]["dyd"], 20);
    EXPECT_EQ(sent[0]["days"][0]["lyl"], 0);
    EXPECT_EQ(sent[1]["days"].toArray().size(), 1);
    EXPECT_EQ(sent[1]["days"][0]["time"], "2026-03-20");
}

TEST_F(DataUpdateTest, ADaysWorkIsStillThereAfterARestartWithTheServerGone) {
    LogModel::getInstansce().setInfo("app_c", 1);
    restartOn(19);
    ASSERT_EQ(logIn(), "online");
    Global::setAccount("sun1");
    site.put("a.zip", Zip::pack({{"data/0007.bin", "pack"}}));
    site.put(kPackageList, R"([{"data": "{base}/a.zip", "version": 1}])");
    ASSERT_TRUE(updatePackages());
    offerFile(3, 1, segmentTimes("0,500"));
    fetchCourses();
    RecordModel::getInstance().setHzStudyed(7, "长");
    ASSERT_EQ(uploads().size(), 1);
    EXPECT_EQ(uploads()[0]["eid"], "7");

    site.server.reset();
    // Three days pass without the server, so its last known date moves by the same three, from the
    // 18th to the 21st.
    restartOn(22);
    EXPECT_FALSE(updatePackages());
    ASSERT_EQ(logIn(""), "offline");
    fetchCourses();
    EXPECT_EQ(Global::_userInfo->_eduname, "阳光幼儿园");
    // The server said the 18th on the 19th.
    EXPECT_EQ(Global::_userInfo->_curtime, "2026-03-21");
    // The characters come in lesson order 10, 11, 12, 13, although the server listed 13 first.
    EXPECT_EQ(Global::_userInfo->_studyedBuf, "大小山水");
    EXPECT_TRUE(RecordModel::getInstance().HzIsStudyed("长"));
    EXPECT_EQ(CourseInfo::switchCourse(2)->_lessonHzArray.size(), 2);
    EXPECT_EQ(Files::read(inRoot("data/0007.bin")), "pack");
    EXPECT_EQ(LujingModel().getHzLujing("大"), "0,500");
    SqliteUtil log;
    ASSERT_TRUE(log.open(inRoot("log.db"), Sql::Mode::Read));
    // The 18th was uploaded before the server went, so its row is gone from the log.
    EXPECT_THAT(log.texts("SELECT time FROM log"), testing::Not(testing::Contains("2026-03-18")));
}

} // namespace
