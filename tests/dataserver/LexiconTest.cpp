/*
 * Checks lookups of characters, syllables and words against the fixture's small databases, and the
 * files that belong to them: packs, segment times and teaching documents. The expected values
 * follow from the rows in kLexicon and kDictionary, so a change there has to be matched here.
 * Several tests replace a file under the root and then restart, close or unload, because open data
 * would otherwise hide the new file.
 */
#include "dataserver/DataTest.h"

#include "dataserver/entry/CyInfo.h"
#include "dataserver/entry/PyXbPlayInfo.h"
#include "dataserver/entry/TeachingDoc.h"
#include "dataserver/model/CyLabModel.h"
#include "dataserver/model/HzModel.h"
#include "frame/ui/Global.h"

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

using LexiconTest = DataTest;

TEST_F(LexiconTest, IsSeededOnceAndFallsBackToTheSeedWhenDamaged) {
    EXPECT_EQ(HzModel::getHzStringAll(), "长常");
    EXPECT_TRUE(Global::supportBanduHz("常"));
    // A usable copy in the root is kept over the seed, even though it lacks most tables; lookups
    // that need those find nothing.
    Files::write(inRoot("hz_v12.db"), database("CREATE TABLE hzinfo (hz); INSERT INTO hzinfo VALUES ('新')"));
    restart();
    EXPECT_EQ(HzModel::getHzStringAll(), "新");
    EXPECT_FALSE(Global::supportBanduHz("常"));
    EXPECT_FALSE(HzModel::getPyInfo("b"));

    // These bytes are no SQLite file, so the restart goes back to the seed.
    Files::write(inRoot("hz_v12.db"), QByteArray(5000, 'x'));
    restart();
    EXPECT_TRUE(HzModel::hzExist("长"));
    HzModel::unload();
    EXPECT_FALSE(HzModel::getHzInfo("长"));
}

TEST_F(LexiconTest, LooksUpCharactersAndSyllables) {
    EXPECT_THAT(HzModel::getHzInfo("长")->getPyAll(), ElementsAre("cháng", "zhǎng"));
    EXPECT_EQ(HzModel::getHzInfo("长")->_story, "");
    EXPECT_EQ(HzModel::getHzInfo("常")->_story, "故事");
    // 长 and 常 are both read cháng; the one with a story is returned.
    EXPECT_EQ(HzModel::getHzInfoByPy("cháng")->_story, "故事");
    EXPECT_THAT(HzModel::getYmBySm("x"), ElementsAre("i"));
    EXPECT_THAT(HzModel::getSmByYm("i"), ElementsAre("x", ""));
    // Rows 1 and 2 both give i with ao, which is listed once; row 4 adds an to the same group, and
    // row 3 opens the group ü.
    EXPECT_THAT(HzModel::getThreePyBySm("x"),
                ElementsAre(FieldsAre("i", ElementsAre("ao", "an")), FieldsAre("ü", ElementsAre("an"))));
    EXPECT_THAT(HzModel::getThreePyByYm("an"),
                ElementsAre(FieldsAre("ü", ElementsAre("x")), FieldsAre("i", ElementsAre("x"))));
    EXPECT_EQ(HzModel::getPyExtraByPy("xiao")->_tone, 0);
    EXPECT_EQ(HzModel::getPyExtraByPy("xīn")->_id, 1597);
    EXPECT_THAT(HzModel::getPyExtraBySmYm("xiao"), ElementsAre(Field(&PyExtraInfo::_tone, 3)));
    // The stored text has spaces and a line break around its parts, which are trimmed, and 不 is
    // dropped because it has no reading.
    EXPECT_THAT(HzModel::getPyTyBanduInfo("b")->hzPys(), ElementsAre(HzPy{"爸", "bà"}, HzPy{"白", "bái"}));
    // One syllable does not fit two characters, so the readings come from the lexicon's row for
    // 木马. Two syllables fit and are kept as given.
    EXPECT_THAT(CyInfo("木马", {"x"}).cyPys(), ElementsAre("mù", "mǎ"));
    EXPECT_THAT(CyInfo("木头", {"mù", "tou"}).cyPys(), ElementsAre("mù", "tou"));
    EXPECT_EQ(Global::_data->getPinyinByHz("长"), "cháng");
}

TEST_F(LexiconTest, ASyllableFindsItsCharacterAndItsBlendSound) {
    const QString second = "<font color='#000000'>甲</font><font color='#2AB673'>乙</font>";
    // A syllable matches exactly, without its tone mark or with a final r; its character turns
    // green. Without a match the word stays plain.
    for (const auto& [syllables, html] :
         {std::pair{"a|jù", second}, {"a|ju", second}, {"a|jùr", second}, {"a|b", "甲乙"}})
        EXPECT_EQ(
            (PyExtraInfo{._sm = "j", ._ym = "ü", ._py = "jù", ._ci = "甲乙", ._ciPy = syllables}.getCiHtml()),
            html);
    EXPECT_EQ(PyExtraInfo().getCiHtml(), "/");
    // A word is never read as markup.
    EXPECT_EQ((PyExtraInfo{._py = "jù", ._ci = "<u>", ._ciPy = "a|b"}.getCiHtml()), "&lt;u&gt;");
    // The word is split before it is escaped, so & is one character and 乙 still pairs with jù.
    EXPECT_EQ((PyExtraInfo{._py = "jù", ._ci = "&乙", ._ciPy = "a|jù"}.getCiHtml()),
              "<font color='#000000'>&amp;</font><font color='#2AB673'>乙</font>");

    for (const auto& [mode, sound] : {std::pair{0, "ma3"}, {1, "ma3b"}, {2, "ma3"}}) {
        Global::setSpeakMode(mode);
        EXPECT_EQ(HzModel::getPyExtraByPy("mǎ")->getPdSound(), sound);
    }
}

TEST_F(LexiconTest, WildcardsInAWordMatchThemselves) {
    EXPECT_THAT(Global::_data->getpyGroupByPy("b"), ElementsAre("ba1", "bo2"));
    // Read as a LIKE pattern, _a would match ba1 and pa1.
    EXPECT_THAT(Global::_data->getpyGroupByPy("_a"), IsEmpty());

    EXPECT_THAT(CyLabModel::getInstansce().getCyInfo("马"), IsEmpty());
    Files::write(
        inRoot("cy_lab.db"),
        database(
            "CREATE TABLE cy_img (tag, image); INSERT INTO cy_img VALUES ('木马,小马', 'a'), ('5%', 'b')"));
    // The lookup above has already used the model, so it is closed to make it read the new file.
    CyLabModel::close();
    EXPECT_THAT(CyLabModel::getInstansce().getCyInfo("小马"), ElementsAre(FieldsAre("木马,小马", "a")));
    EXPECT_THAT(CyLabModel::getInstansce().getCyInfo("%"), ElementsAre(FieldsAre("5%", "b")));
}

TEST_F(LexiconTest, APackIsDownloadedAndHandsOutOnlyWhatItHolds) {
    // Five entries: "ab", three empty ones, "c".
    site.put("app/qiko/edu_data/data/0007.bin",
             QByteArray::fromHex("0500 1a000000 1c000000 1c000000 1c000000 1c000000 1d000000") + "abc");
    const auto info = HzModel::getHzInfo("长");
    QString told;
    const Action complete{Run::owner(), [&] { told += "read "; }},
        error{Run::owner(), [&] { told += "failed "; }};
    info->loadData(complete, error);
    // Without a file the failure is reported at once, before any settle().
    EXPECT_EQ(told, "failed ");

    Reports<DLFile::Status> status;
    info->download(status);
    settle();
    EXPECT_THAT(status.all(), ElementsAre(DLFile::SUCCESS));
    info->loadData(complete, error);
    // Unloading cancels the load just begun: it leaves no data and reports nothing, so two loads
    // add a single "read " to the text.
    info->unloadData();
    settle();
    EXPECT_FALSE(info->getDataById(0));
    info->loadData(complete, error);
    settle();
    std::vector<Bytes> entries;
    for (unsigned id = 0; id < 6; ++id)
        entries.push_back(info->getDataById(id));
    // An entry of no length is still an entry; an id past the last gives nothing.
    EXPECT_THAT(entries, ElementsAre("ab", "", "", "", "c", std::nullopt));

    for (const char* hex : {"05", "ffff 0000"}) {
        Files::write(inRoot("data/0007.bin"), QByteArray::fromHex(hex));
        info->unloadData();
        info->loadData(complete, error);
        settle();
        EXPECT_FALSE(info->getDataById(HzInfo::HZ_ENC4));
    }
    EXPECT_EQ(told, "failed read failed failed ");
    // Ids are padded to four digits, as in 0007, and longer ones are not cut.
    EXPECT_EQ(HzModel::getHzInfo("常")->getHzDataPath(), "/data/12345.bin");
}

TEST_F(LexiconTest, TimePointsBecomeSegments) {
    PyXbPlayInfo info;
    // Three points make two segments, 0 to 500 and 500 to 1200, the second 700 long. The x counts
    // as 0, and the failed load after it leaves both in place.
    ASSERT_TRUE(info.load("x,500,1200"));
    EXPECT_FALSE(info.load(""));
    ASSERT_EQ(info.xbRectInfos.size(), 2);
    EXPECT_EQ(info.xbRectInfos[0]->_startTime, 0);
    EXPECT_EQ(info.xbRectInfos[1]->betweentime(), 700);
}

TEST_F(LexiconTest, ATeachingDocumentNamesOnlyItsOwnFiles) {
    const auto doc = make<TeachingDoc>(inRoot("a/doc.json"), inRoot("a"));
    Reports<bool> loaded;
    // The next load overtakes this one before any settle(), so five loads give four reports.
    doc->load(loaded);
    for (const char* json :
         {R"({"name": "教案", "icon": "../../secret.png", "html": "web/a.html"})", "", "[1]", "{"}) {
        Files::write(inRoot("a/doc.json"), json);
        doc->load(loaded);
        settle();
    }
    EXPECT_THAT(loaded.all(), ElementsAre(true, false, false, false));
    // The three failed loads leave the fields of the good one. Its icon path led out of the folder
    // and was dropped, while the page's was resolved inside it.
    EXPECT_EQ(doc->_name, "教案");
    EXPECT_EQ(doc->_iconPath, "");
    EXPECT_EQ(doc->_htmlPath, inRoot("a/web/a.html"));
}

} // namespace
