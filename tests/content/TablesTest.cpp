/*
 * Checks how the content tables are read, turned into characters and media items, and written out.
 * The helper table() builds a small table in memory, and failsAt() demands a ContentError that
 * starts with the file and line at fault and goes on to the reason. Most cases change one cell of
 * a good row, so that one rule alone can refuse it. The last test runs Output several times over
 * the same folders.
 */
#include "tables/Tables.h"
#include "BuiltContent.h"
#include "base/Files.h"
#include "pictures/Illustration.h"
#include "sound/Voice.h"
#include "steps/Output.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace content;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

// The cells are written with "|" between them. The first row stands on line 3.
Table table(const QString& columns, const QString& rows, const QString& key = {}) {
    // The bars become tabs in the header as well as in the rows, so no cell can contain one. The
    // key names a column whose values may not repeat.
    return parseTable("t.tsv", QString("# A note.\n" + columns + '\n' + rows).replace('|', '\t'), key);
}

auto failsAt(const std::string& place, const std::string& reason) {
    return ThrowsMessage<ContentError>(AllOf(StartsWith(place + ": "), HasSubstr(reason)));
}

QList<MediaItem> poemWith(const QString& lines) {
    return mediaItemsFrom(
        table("id|title|title_pinyin|class|form|author|author_pinyin|cover", "1|春晓|chūn xiǎo|verse|plain"),
        table("title|text|pinyin|picture|melody", lines));
}

} // namespace

TEST(Table, ReadsWhatASpreadsheetWritesAndNamesTheRowAtFault) {
    const Table rows = table("a|b\r", "x|7\r\n\r\ny\r\n");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].number("b"), 7);
    // The missing cell is no fault when the table is parsed, only when its number is asked for.
    EXPECT_THAT([&] { rows[1].number("b"); }, failsAt("t.tsv:5", "\"b\" is empty"));
    EXPECT_THAT([] { table("a|b", "x|y|z"); }, failsAt("t.tsv:3", "more cells"));
    EXPECT_THAT([] { table("a", "x\nx", "a"); }, failsAt("t.tsv:4", "listed twice"));
    // The picture code knows nothing of tables. blame() runs it and puts the row's place before
    // its message.
    EXPECT_THAT([&] { rows[0].blame([] {
                          illustrationPng("no-such-thing", {8, 8});
                      }); },
                failsAt("t.tsv:3", "no picture named \"no-such-thing\""));
    EXPECT_THAT([&] { rows[0].blame([] { speak("blorf", ""); }); },
                failsAt("t.tsv:3", "no syllable \"blorf\""));
}

TEST(Tables, RejectAFaultyCharacter) {
    const std::pair<QString, std::string> cases[] = {
        {"马|小马|xiǎo|horse|马|mǎ|与乌乃|故事", "2 characters but 1 syllables"},
        {"马|小马|xiǎo mā|horse|马|mǎ|与乌乃|故事", "\"mā\" is not a reading of 马"},
        {"马|小马|xiǎo mǎ|horse|马|mǎ|与乌鸟|故事", "makes the word 小鸟"},
        {"马|小马|xiǎo mǎ|horse|马|mǎ|与乌乌|故事", "three different"},
        {"马|小鸟|xiǎo niǎo|horse|马|mǎ|与乌乃|故事", "one of them 马"},
        {"马|小马|xiǎo mǎ|horse|牛|niú|与乌乃|故事", "sentence does not have 马"},
        {"马|小马|xiǎo mǎ|horse|马|mǎ|与乌乃|啰", "font lacks 啰"},
    };
    for (const auto& [cells, reason] : cases) {
        // The row is parsed outside the lambda, so the error has to come from characterFrom and
        // not from the table.
        const Row row =
            table("character|word|word_pinyin|picture|sentence|sentence_pinyin|distractors|story", cells)[0];
        EXPECT_THAT([&] { characterFrom(row); }, failsAt("t.tsv:3", reason));
    }
}

TEST(Tables, QuoteClassicsClauseByClauseAndRejectAFaultyLine) {
    // The pinyin decides how much is quoted: five syllables from 春眠 on take 春眠不觉晓 together with
    // its comma. A bare "@" goes on where the last quote ended.
    const auto items = poemWith("春晓|@tang300 春眠|chūn mián bù jué xiǎo\n春晓|@|chù chù wén tí niǎo");
    EXPECT_EQ(items[0].body().text, "春眠不觉晓，处处闻啼鸟。");

    // Two syllables would end the first quote after 春眠, in the middle of its clause. One note, C4,
    // is too few for the two characters of 你好.
    const std::pair<QString, std::string> cases[] = {
        {"春晓|@tang300 春眠|chūn mián", "ends within a clause"},
        {"春晓|@tang300 熊猫|xióng māo", "is not in tang300"},
        {"春晓|你好|nǐ hǎo||C4", "one note for each"},
        {"春晓|春晓|chūn xiao", "occur earlier with other pinyin"},
        {"秋天|你好|nǐ hǎo", "not in content/media.tsv"},
    };
    for (const auto& [cells, reason] : cases)
        EXPECT_THAT([&] { poemWith(cells); }, failsAt("t.tsv:3", reason));
}

TEST(Tables, TeachAPartThatAStoryNamesBeforeItsWhole) {
    // The parts come in the order of the story, whether named as a side, as a top or in quotation
    // marks, and 日 comes once though it is quoted twice.
    EXPECT_EQ(partsNamedIn("左边是木字旁，上面是草字头。“日”和“日”，就是“昌”。"), "木草日昌");

    Tables tables;
    const Table cards = table("character|word|word_pinyin|picture|sentence|sentence_pinyin|distractors|story",
                              "木|木头|mù tou|wood|木头。|mù tou|术禾未|像一棵树。\n"
                              "林|树林|shù lín|wood|树林。|shù lín|杜休杯|两个“木”，就是“林”。");
    for (const Row& row : cards)
        tables.characters << characterFrom(row);
    const auto check = [&](const QString& rows) {
        checkTeachingOrder(tables, table("course|week|kind|name|characters", rows));
    };
    // The blame falls on the row that teaches the whole, not on the later one that teaches its
    // part.
    EXPECT_THAT([&] { check("1|1|characters|树|林\n1|2|characters|木|木"); },
                failsAt("t.tsv:3", "林 is taught before 木"));
    // Within one lesson the order of the characters counts: 林木 fails and 木林 passes.
    EXPECT_THAT([&] { check("1|1|characters|树|林木"); }, failsAt("t.tsv:3", "林 is taught before 木"));
    // The week decides and not the place in the table, so a part listed below its whole but taught
    // a week earlier is in time.
    EXPECT_NO_THROW(check("1|2|characters|树|林\n1|1|characters|木|木"));
    EXPECT_NO_THROW(check("1|1|characters|树|木林"));
    EXPECT_NO_THROW(check("1|1|characters|树|林")) << "a course that leaves the part out";
}

TEST(Output, RemovesOnlyItsOwnLeftoversAndStaysInItsFolders) {
    const QTemporaryDir folder;
    // One call stands for one whole build, with a new Output over the same two folders.
    const auto run = [&](const QStringList& paths) {
        Output output(folder.filePath("app"), folder.filePath("site"));
        for (const QString& path : paths)
            output.app(path, "x");
        output.packaged("a", "x");
        output.finish(1);
    };
    // Written past Output, so no build has it among its own files and none may remove it.
    writeFile(folder.filePath("app/foreign"), "x");
    run({"kept", "dropped"});
    // The second build no longer writes "dropped", which must therefore go.
    run({"kept"});
    EXPECT_EQ(QDir(folder.filePath("app")).entryList(QDir::Files), (QStringList{"foreign", "kept"}));
    EXPECT_THROW(run({"../out"}), ContentError);
    EXPECT_THROW(run({"twice", "twice"}), ContentError);
}
