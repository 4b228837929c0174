#include "dataserver/DataTest.h"

#include "dataserver/model/MediaModel.h"
#include "frame/ui/Global.h"
#include "pinyin/utils/MediaPyUtil.h"
#include "platform/io/Zip.h"
#include "support/Tone.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MediaCatalogueTest : public DataTest {
protected:
    static QStringList search(const QString& text, int folder = -1) {
        QStringList found;
        for (const auto& item : MediaModel::getInstance().searchMediaList(text, folder))
            found.append(QString("%1 %2 %3").arg(item->tname()).arg(item->_szl).arg(item->_szl_grade));
        return found;
    }

    // The version goes into the JSON as it stands, so a caller can pass a number, a quoted string
    // or text that breaks the JSON.
    void offer(const QByteArray& version, const QByteArray& file) {
        site.put("new.db", file);
        site.put("app/qiko/upload/edu/media_url.bin",
                 R"({"url": "{base}/new.db", "version": )" + version + "}");
        MediaModel::download();
        settle();
    }

    bool download(const QString& audio, const QString& subtitles) {
        const auto item = make<MediaInfo>(0, 3, "");
        item->_av_url = audio;
        item->_ksc_url = subtitles;
        Reports<bool> done;
        item->downloadData(done);
        settle();
        // Exactly one report is expected, and it must agree with what existData finds afterwards.
        EXPECT_THAT(done.all(), ElementsAre(item->existData()));
        return item->existData();
    }
};

TEST_F(MediaCatalogueTest, RanksByTaughtCharactersAndSearchesLiterally) {
    logIn();
    fetchCourses();
    // The order follows the first number, not the second: 66 66 comes before 50 100. The names
    // hold %, _ and ' on purpose; taken as a wildcard, % would match all four items.
    EXPECT_THAT(search(""), ElementsAre("it's_ 66 66", "100%小 50 100", "鹅 25 50", "空 0 0"));
    EXPECT_THAT(search("", 2), ElementsAre("鹅 25 50", "空 0 0"));
    EXPECT_THAT(search("%"), ElementsAre("100%小 50 100"));
    EXPECT_THAT(search("_"), ElementsAre("it's_ 66 66"));
    EXPECT_THAT(search("'s", 2), IsEmpty());
    EXPECT_EQ(MediaModel::getInstance().getMediaInfoByName("鹅")->_avid, 4);
    EXPECT_FALSE(MediaModel::getInstance().getMediaInfoByName("鹅", 3));
}

TEST_F(MediaCatalogueTest, OnlyANewerWholeCatalogueReplacesTheOpenOne) {
    logIn();
    fetchCourses();
    const QByteArray newer = catalogue("(1, 0, '新', '山水')");
    offer("3", newer);
    offer("[", newer);
    // Version 4 is offered with an empty file, a web page, a database cut short and one whose
    // table lacks columns. The stored version has to stay at 3, or the good catalogue offered as 4
    // afterwards would no longer count as newer.
    for (const QByteArray& unusable : {QByteArray(), QByteArray("<html>"), newer.chopped(3000),
                                       database("CREATE TABLE av_data_info (avid)")})
        offer("4", unusable);
    EXPECT_EQ(search("").size(), 4);
    EXPECT_EQ(Global::getMediaVersion(), 3);

    offer("\"4\"", newer);
    EXPECT_THAT(search(""), ElementsAre("新 50 100"));
    EXPECT_EQ(Global::getMediaVersion(), 4);
}

TEST_F(MediaCatalogueTest, AnItemComesFromItsServerUnderItsLocalName) {
    // Each file tells where it came from.
    const auto audio = [](const char* name) { return toneMp3(100) + name; };
    const auto lines = [](const char* name) { return QByteArray("[00:01.00]") + name; };
    // Packed once, since an archive holds the time it was made.
    const QByteArray pictures = Zip::pack({{"yd2.zip", ""}});
    for (const char* name : {"py_ty_8.bin", "lone.bin"})
        site.put(QString("app/qiko/edu_data/mp3/ty/") + name, audio(name));
    site.put("app/qiko/edu_data/mp3/ty/py_ty_8.ksc", lines("py_ty_8.ksc"));
    site.put("media2/yd1.mp3", audio("yd1.mp3"));
    site.put("media2/yd2.lrc", lines("yd2.lrc"));
    site.put("media2/yd2.zip", pictures);

    EXPECT_TRUE(download("ty_py_8", "ty_py_8"));
    EXPECT_EQ(Files::read(inRoot("mp3/ty/py_ty_8.ksc")), lines("py_ty_8.ksc"));
    // The pictures go by the subtitles' name on the server but by the audio's name on disk:
    // yd2.zip is kept as yd1.zip.
    EXPECT_TRUE(download("yd1", "yd2"));
    EXPECT_EQ(Files::read(inRoot("mp3/ty/yd1.bin")), audio("yd1.mp3"));
    EXPECT_EQ(Files::read(inRoot("mp3/ty/yd2.ksc")), lines("yd2.lrc"));
    EXPECT_EQ(Files::read(inRoot("mp3/ty/yd1.zip")), pictures);

    site.server->takeRequests();
    EXPECT_FALSE(download("lone", "lone"));
    EXPECT_FALSE(download("none", "none"));
    // "lone" asks for audio and subtitles, while "none" stops after its missing audio: 2 + 1 = 3
    // requests.
    EXPECT_EQ(site.server->takeRequests().size(), 3);
    // The audio that came the first time is not fetched again for the subtitles that did not.
    EXPECT_FALSE(download("lone", "lone"));
    EXPECT_THAT(site.server->takeRequests(), ElementsAre("/app/qiko/edu_data/mp3/ty/lone.ksc"));
}

TEST_F(MediaCatalogueTest, AnItemsNameCannotLeadOutOfItsFolder) {
    // These files do exist on the site, so the download must fail because of the name and not for
    // want of a file.
    site.put("app/qiko/edu_data/mp3/out.bin", "hostile");
    site.put("app/qiko/edu_data/mp3/out.ksc", "hostile");
    EXPECT_FALSE(download("../out", "../out"));
    EXPECT_FALSE(Files::exists(inRoot("mp3/out.bin")));

    Files::write(inRoot("mp3/private.png"), "");
    const auto item = make<MediaInfo>(0, 99, "");
    item->_ksc_url = "../private";
    EXPECT_FALSE(item->getImage());
}

TEST_F(MediaCatalogueTest, ALineTakesThePinyinOfItsPlaceInTheText) {
    const MediaPyUtil text(MediaModel::getInstance().getMediaPyInfo("鹅", 2));
    EXPECT_EQ(text.getPy("《鹅》"), "é");
    // The same character reads cháng in this line and zhǎng in 长大了. A line that the text lacks
    // gives an empty string, and getHzAndPy drops the punctuation and the digit.
    EXPECT_EQ(text.getPy("长长，"), "cháng cháng");
    EXPECT_EQ(text.getPy("不在"), "");
    EXPECT_THAT(text.getHzAndPy("长大了。1"),
                ElementsAre(HzPy{"长", "zhǎng"}, HzPy{"大", "dà"}, HzPy{"了", ""}));
    EXPECT_THAT(MediaPyUtil().getHzAndPy("长"), ElementsAre(HzPy{"长", ""}));
}

} // namespace
