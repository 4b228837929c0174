/*
 * Exercises file handling, the key-value store, SQL and zip archives against real files. The
 * fixture gives each test a new temporary home, so nothing written by one test can reach another.
 * Most tests first cause the trouble, such as a torn settings file or a flipped byte, and then
 * check that the call reports failure and that earlier data can still be had.
 */
#include "platform/core/Loop.h"
#include "platform/io/Sql.h"
#include "platform/io/Store.h"
#include "platform/io/Zip.h"
#include "support/PlatformTest.h"

#include <QDir>
#include <QJsonArray>

#include <sys/stat.h>

using namespace testing;

namespace {

using StorageTest = PlatformTest;

TEST_F(StorageTest, NamesFromOutsideStayInsideTheirFolder) {
    EXPECT_EQ(Files::inside("/a", "b//c..d/./e.png"), "/a/b/c..d/e.png");
    // The empty name and "." would mean the folder itself, and "b/../../x" climbs one level more
    // than it went down, ending at "/x".
    for (const char* name : {"", ".", "..", "../a/x", "b/../../x", "/etc/passwd", "..\\x"})
        EXPECT_FALSE(Files::inside("/a", name)) << name;
}

TEST_F(StorageTest, ADraftReplacesTheFileOnlyWhenCommitted) {
    const QString path = home.filePath("new/folder/file");
    ASSERT_TRUE(Files::write(path, "old"));
    // This temporary dies at the end of the statement without a commit, so neither its text nor
    // its hidden working file may remain.
    Files::Draft(path).append("abandoned");
    Files::Draft draft(path);
    draft.append("new");
    EXPECT_EQ(Files::read(path), "old");
    EXPECT_TRUE(draft.commit());
    EXPECT_EQ(Files::read(path), "new");
    EXPECT_THAT(QDir(home.filePath("new/folder")).entryList(QDir::Files | QDir::Hidden), ElementsAre("file"));
    // The path is now a regular file, so no folder can be made beneath it.
    EXPECT_FALSE(Files::write(path + "/below", "x"));
}

TEST_F(StorageTest, ASweepTakesOnlyTheDraftsOfAnEarlierProcess) {
    const QString path = home.filePath("mp3/eg/song.bin");
    const auto files = [&] { return QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden); };
    Files::write(home.filePath("mp3/eg/.qiko-draft-0-1"), "half a song");
    Files::write(home.filePath("mp3/eg/.hidden"), "the teacher's");
    Files::Draft underWay(path);
    // The two are the planted leftover and the working file of underWay.
    EXPECT_THAT(files(), Contains(Truly([](const QString& name) {
                             return name.startsWith(".qiko-draft-");
                         })).Times(2));

    Files::sweepDrafts(home.path());
    Loop::settle();
    // The commit succeeds only if the sweep spared the file of the draft still open.
    EXPECT_TRUE(underWay.commit());
    EXPECT_THAT(files(), UnorderedElementsAre(".hidden", "song.bin"));
}

TEST_F(StorageTest, ReadsOnlyRegularFiles) {
    // Opening a pipe for reading normally blocks until a writer comes, so a read that did not look
    // at the file type first could hang here.
    ASSERT_EQ(mkfifo(qPrintable(home.filePath("pipe")), 0600), 0);
    EXPECT_FALSE(Files::read(home.filePath("pipe")));
    EXPECT_FALSE(Files::read(home.path()));
}

TEST_F(StorageTest, AStoreKeepsItsValuesPrivatelyAndSurvivesDamage) {
    const QString path = Files::folders().storage + "/settings.json";
    Store("settings").setAll({{"list", QJsonArray{1, 2}}, {"text", "汉"}});
    EXPECT_EQ(Store("settings").value("text"), "汉");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    // JSON cut off in the middle, as an interrupted write would leave it.
    Files::write(path, "{\"text\": ");
    Store store("settings");
    EXPECT_FALSE(store.contains("text"));
    store.set("n", 1);
    EXPECT_EQ(Store("settings").value("n"), 1);
    // The unreadable bytes are kept beside the new file and not lost when the store is written
    // again.
    EXPECT_EQ(Files::read(path + ".damaged"), "{\"text\": ");
}

TEST_F(StorageTest, SqlBindsValuesAndReportsFailures) {
    Sql::Database db;
    const QString path = home.filePath("a/b.db");
    EXPECT_FALSE(db.open(path, Sql::Mode::Update));
    ASSERT_TRUE(db.open(path, Sql::Mode::Create));
    db.run("CREATE TABLE t (n INTEGER PRIMARY KEY, s TEXT)");
    const QString hostile = "'); DROP TABLE t; --汉";
    EXPECT_TRUE(db.run("INSERT INTO t VALUES (?, ?)", {1, hostile}));
    // Fails because key 1 is taken; the next call fails because two placeholders get a single
    // value.
    EXPECT_FALSE(db.run("INSERT INTO t VALUES (?, ?)", {1, "again"}));
    EXPECT_FALSE(db.run("INSERT INTO t VALUES (?, ?)", {2}));
    EXPECT_FALSE(db.run("SELECT * FROM missing"));
    EXPECT_EQ(db.run("SELECT t.* FROM t")->at(0).text("s"), hostile);

    ASSERT_TRUE(db.open(path, Sql::Mode::Read));
    EXPECT_FALSE(db.run("DELETE FROM t"));
    Files::write(path, QByteArray(4096, 'x'));
    EXPECT_FALSE(db.open(path, Sql::Mode::Create));
}

TEST_F(StorageTest, ADamagedZipNeverGivesWrongBytes) {
    const QByteArray content = QByteArray("some text ").repeated(30);
    const QByteArray whole = Zip::pack({{"folder/汉.txt", content}});
    EXPECT_EQ(Zip::fromBytes(whole)->read("folder/汉.txt"), content);
    EXPECT_FALSE(Zip::fromBytes(whole)->read("FOLDER/汉.txt"));

    for (qsizetype i = 0; i < whole.size(); ++i) {
        EXPECT_FALSE(Zip::fromBytes(whole.left(i))) << i;
        QByteArray altered = whole;
        // The XOR flips four bits, so the byte is sure to differ from the original.
        altered[i] = static_cast<char>(altered[i] ^ 0x55);
        if (const auto zip = Zip::fromBytes(altered)) {
            // An altered archive may open and may refuse the entry, which value_or lets pass; only
            // wrong content fails the test.
            EXPECT_EQ(zip->read("folder/汉.txt").value_or(content), content) << i;
        }
    }
}

} // namespace
