#include "dataserver/model/HzModel.h"
#include "dataserver/utils/AppFile.h"
#include "frame/base/CustomEvent.h"
#include "frame/qiko.h"
#include "frame/ui/Global.h"
#include "frame/ui/HzGrid.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/FocusUtil.h"
#include "support/Walks.h"

#include <QRegularExpression>
#include <QtEndian>

namespace {

class CharacterCardTest : public WalkTest {
protected:
    /// The first lesson teaches 一二三四五.
    void reachLesson() {
        logIn();
        openLesson(1, 0);
    }

    void openCard() {
        press("ok");
        until("HzScene");
    }

    // Joins the app root and the character's relative path, and dereferences the looked-up entry,
    // so the character must be one the model knows.
    static QString packOf(const QString& hz) {
        return AppFile::getAppRoot() + HzModel::getHzInfo(hz)->getHzDataPath();
    }

    /// The characters whose cells show the not-yet-studied dot.
    static QString dotted(const Element* element = Global::_uic) {
        // A showing cell ends the descent and yields its character or nothing, while a hidden one
        // is searched like any other element. The result follows child order, which lets the tests
        // compare it with a plain string.
        if (const auto* cell = dynamic_cast<const HzGrid*>(element); cell && cell->showing())
            return cell->_newflg ? cell->_hzString : QString();
        QString found;
        for (const auto& child : element->children())
            found += dotted(child);
        return found;
    }

    void openMovie() {
        openCard();
        press("ok");
        until("HzVideoScene");
    }

    /// The seconds on the movie's strip; -1 while it is hidden.
    int stripTime() {
        // The slash in the pattern picks the time played and not the total: "01:05/02:10" gives 1
        // * 60 + 5 = 65.
        const auto match = QRegularExpression(R"((\d\d):(\d\d)/)").match(driver().texts().join(' '));
        return match.hasMatch() ? match.captured(1).toInt() * 60 + match.captured(2).toInt() : -1;
    }

    static QString hand() { return FocusUtil::_target ? FocusUtil::_target->name() : QString(); }
};

TEST_F(CharacterCardTest, WalksThroughALessonAndRemembersWhatWasShown) {
    reachLesson();
    EXPECT_EQ(dotted(), "一二三四五");
    openCard();
    EXPECT_TRUE(shows("yī"));
    EXPECT_EQ(sounds().last(), "bytes") << "the syllable";
    EXPECT_EQ(toast(), "长按右键打开汉字想象图");
    EXPECT_FALSE(BgSoundPlayer::isPlaying());

    const auto* card = dynamic_cast<MovieClip*>(FocusUtil::_target.get());
    ASSERT_TRUE(card);
    hold("right");
    EXPECT_EQ(card->currentFrame(), 2);
    EXPECT_EQ(hand(), "font1");
    shot("card-picture");

    press("down");
    // Drops the sounds made so far, so that the count below belongs to this one OK.
    sounds();
    press("ok");
    EXPECT_EQ(sounds().size(), 1) << "the sentence, and no click";

    press("left ok");
    EXPECT_TRUE(shows("wǔ")) << "before the first comes the last";
    EXPECT_EQ(card->currentFrame(), 1);
    // From 五 the first round goes on to 一 and the second to 二. 三 and 四 are thus never shown, and
    // they are the two that keep their dots below.
    press("up up ok up up ok");
    EXPECT_TRUE(shows("èr"));

    press("back");
    EXPECT_EQ(scene(), "NewStudyScene");
    EXPECT_TRUE(BgSoundPlayer::isPlaying());
    EXPECT_EQ(dotted(), "三四");
    restart();
    reachLesson();
    EXPECT_EQ(dotted(), "三四");
}

TEST_F(CharacterCardTest, FetchesOnlyThePackThatItOpensWith) {
    reachLesson();
    // Both packs must have been on disk, or the removal fails here. Opening 一 may bring its pack
    // back, but stepping on to 二 must not, and 二 keeps its dot.
    ASSERT_TRUE(QFile::remove(packOf("一")) && QFile::remove(packOf("二")));
    openCard();
    untilShown("yī");

    press("up up ok");
    EXPECT_EQ(toast(), "获取汉字数据失败，请检查本地数据是否已被删除！");
    EXPECT_EQ(scene(), "NewStudyScene");
    EXPECT_EQ(dotted(), "二三四五");
}

TEST_F(CharacterCardTest, GivesUpWhenTheDownloadFailsOrBringsNoPack) {
    reachLesson();
    server().setNonsense("x");
    for (const auto fault : {StandIn::Fault::Refuse, StandIn::Fault::Nonsense}) {
        QFile::remove(packOf("一"));
        server().setFault(fault, ".bin");
        // Empties the request log in each round, so that the count of 1 also rules out a second
        // try at the same pack.
        server().takeRequests();
        press("ok");
        until("NewStudyScene");
        EXPECT_EQ(toast(), "加载数据失败");
        EXPECT_EQ(server().takeRequests().filter(".bin").size(), 1);
    }
}

TEST_F(CharacterCardTest, APackThatNeverEndsIsRefusedAndOneThatTricklesIsLeftWithBack) {
    reachLesson();
    QFile::remove(packOf("一"));
    ASSERT_TRUE(driver().execute("trickle on")->value("ok").toBool());
    server().setFault(StandIn::Fault::Endless, ".bin");
    press("ok");
    until("NewStudyScene");
    EXPECT_EQ(toast(), "加载数据失败");
    // A refused download must leave no file behind, not even a partial one.
    EXPECT_FALSE(Files::exists(packOf("一")));

    server().setFault(StandIn::Fault::Trickle, ".bin");
    press("ok");
    wait(5000);
    EXPECT_EQ(scene(), "WaitingDlg");
    press("back back");
    EXPECT_EQ(scene(), "NewStudyScene");
    // With the fault lifted the same card has to open, so the abandoned download must not block a
    // new one.
    server().setFault(StandIn::Fault::None);
    driver().execute("trickle off");
    openCard();
    untilShown("yī");
}

TEST_F(CharacterCardTest, PlaysPausesSeeksAndReplaysTheMovie) {
    reachLesson();
    openMovie();
    EXPECT_TRUE(shows("认识汉字"));
    EXPECT_TRUE(toast().contains("汉字背后的故事"));
    press("left", 0);
    wait(3000);
    EXPECT_EQ(stripTime(), -1) << "there was nothing to go back to, so the strip has gone in its time";

    // OK pauses the movie and brings the strip back. The time must be above 0 so that the pause is
    // known to have come after the start.
    press("ok");
    const int paused = stripTime();
    ASSERT_GT(paused, 0);
    sounds();
    wait(2000);
    EXPECT_EQ(stripTime(), paused);
    EXPECT_EQ(sounds(), QStringList());
    // Two steps forward and one back leave one step, which is 5 seconds: paused at 4, the strip
    // reads 9.
    press("right right left", 0);
    EXPECT_EQ(stripTime(), paused + 5);
    wait(3000);
    EXPECT_FALSE(sounds().isEmpty()) << "a seek plays on";

    hold("right", 3000);
    untilShown("再看一遍");
    shot("movie-ended");
    // Losing and regaining activation must not start an ended movie again, and neither may the
    // arrows.
    driver().deactivate();
    driver().activate();
    press("left up down");
    EXPECT_EQ(scene(), "HzVideoScene");
    EXPECT_TRUE(shows("记住它")) << "an ended movie waits for OK";

    press("ok");
    EXPECT_TRUE(shows("认识汉字"));
    EXPECT_FALSE(shows("再看一遍"));
    sounds();
    press("back");
    EXPECT_EQ(scene(), "HzScene");
    EXPECT_FALSE(BgSoundPlayer::isPlaying());
    EXPECT_FALSE(heard("bg.mp3")) << "the music is not let go on only to be silenced";
}

TEST_F(CharacterCardTest, TheStoryHoldsTheMovieAndPlaysTheIntroduction) {
    reachLesson();
    openMovie();
    press("up");
    until("FontStory");
    EXPECT_TRUE(shows(HzModel::getHzInfo("一")->_story.left(6)));
    press("ok");
    untilShown("看图识字");
    // Ten seconds are far more than the 3 allowed on the strip afterwards, so a movie that ran on
    // behind the story would stand out.
    wait(10'000);
    sounds();
    press("back");
    EXPECT_EQ(scene(), "FontStory");
    EXPECT_FALSE(shows("看图识字"));
    EXPECT_FALSE(BgSoundPlayer::isPlaying());
    EXPECT_FALSE(heard("bg.mp3")) << "the music is not let go on only to be silenced";

    press("back");
    EXPECT_LE(stripTime(), 3);
    untilShown("看图片");

    press("up ok");
    // The logout arrives while the story and the introduction are being used, and must still leave
    // the start scene as the only one.
    qiko::_this->dispatchEvent(CustomEvent(CustomEvent::LOGOUT_USER));
    awaitStartScreen();
    EXPECT_EQ(scenes(), QStringList{"StartScene"});
}

TEST_F(CharacterCardTest, ADamagedPackIsFetchedAgainAndBackLeavesOneThatPassesForWhole) {
    reachLesson();
    const QByteArray whole = *Files::read(packOf("一"));
    // A pack starts with 2 bytes, followed by a table of 4-byte offsets, so the entry with index 3
    // would lie at 2 + 4 * 3 = 14.
    constexpr int kMovieOffsetAt = 2 + 4 * HzInfo::HZ_ENC4;
    constexpr int kPictureOffsetAt = 2 + 4 * HzInfo::HZ_IMAGE;
    const qsizetype movie = qFromLittleEndian<quint32>(whole.constData() + kMovieOffsetAt);
    const qsizetype picture = qFromLittleEndian<quint32>(whole.constData() + kPictureOffsetAt);
    // Works on a copy and inverts all eight bits of one byte, so the result is sure to differ from
    // the original: 0x01 becomes 0xFE.
    const auto flipped = [&](qsizetype at) {
        return QByteArray(whole).replace(at, 1, QByteArray(1, char(~whole[at])));
    };
    // Opening with WriteOnly cuts the old content, and flush brings write errors to light before
    // the file closes. A failed assertion leaves only this lambda, not the test.
    const auto write = [&](const QByteArray& bytes) {
        QFile pack(packOf("一"));
        ASSERT_TRUE(pack.open(QIODevice::WriteOnly) && pack.write(bytes) >= 0 && pack.flush());
    };
    // Nine bytes are the 2 at the head, one full offset and 3 bytes of the next. Adding 3 to the
    // offset's position hits its highest byte, since the order is little-endian: a 0 there becomes
    // 255 and points billions of bytes ahead.
    const std::pair<const char*, QByteArray> damages[] = {
        {"empty", ""},
        {"a sign-in page", "<html><body>Please sign in to this network.</body></html>"},
        {"cut in the offsets", whole.first(9)},
        {"cut in the movie", whole.chopped(100)},
        {"a wrong offset", flipped(kMovieOffsetAt + 3)},
        {"a wrong mode", flipped(movie)},
        {"no picture", flipped(picture)},
    };
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        write(bytes);
        server().takeRequests();
        openCard();
        // Each damage must cost exactly one download and end with the file equal to the good pack,
        // which also readies it for the next round.
        EXPECT_EQ(server().takeRequests().filter(".bin").size(), 1);
        EXPECT_EQ(Files::read(packOf("一")), whole);
        press("back");
        EXPECT_EQ(scene(), "NewStudyScene");
    }

    // A byte of the movie's body passes for whole: the movie shows nothing, and Back leaves it.
    write(flipped(whole.size() - 100));
    openMovie();
    press("right left ok ok down");
    EXPECT_TRUE(shows("00:00/00:00"));
    press("back down ok back");
    EXPECT_EQ(scene(), "NewStudyScene");
}

} // namespace
