#include "characters/app/HzScene.h"
#include "characters/app/HzVideoScene.h"
#include "dataserver/model/HzModel.h"
#include "dataserver/model/RecordModel.h"
#include "dataserver/utils/AppFile.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/FocusUtil.h"
#include "support/Walks.h"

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

    static QString packOf(const QString& hz) {
        return AppFile::getAppRoot() + HzModel::getHzInfo(hz)->getHzDataPath();
    }

    static QString studied() {
        QString found;
        for (const QChar hz : QString("一二三四五"))
            found += RecordModel::getInstance().HzIsStudyed(hz) ? QString(hz) : QString();
        return found;
    }

    static QString hand() { return FocusUtil::_target ? FocusUtil::_target->name() : QString(); }
};

TEST_F(CharacterCardTest, WalksThroughALessonAndRemembersWhatWasShown) {
    reachLesson();
    EXPECT_EQ(studied(), "");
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
    sounds();
    press("ok");
    EXPECT_EQ(sounds().size(), 1) << "the sentence, and no click";

    press("left ok");
    EXPECT_TRUE(shows("wǔ")) << "before the first comes the last";
    EXPECT_EQ(card->currentFrame(), 1);
    press("up up ok up up ok");
    EXPECT_TRUE(shows("èr"));

    press("back");
    EXPECT_EQ(scene(), "NewStudyScene");
    EXPECT_TRUE(BgSoundPlayer::isPlaying());
    restart();
    reachLesson();
    EXPECT_EQ(studied(), "一二五");
}

TEST_F(CharacterCardTest, FetchesOnlyThePackThatItOpensWith) {
    reachLesson();
    ASSERT_TRUE(QFile::remove(packOf("一")) && QFile::remove(packOf("二")));
    openCard();
    untilShown("yī");

    press("up up ok");
    EXPECT_EQ(toast(), "获取汉字数据失败，请检查本地数据是否已被删除！");
    EXPECT_EQ(scene(), "NewStudyScene");
    EXPECT_EQ(studied(), "一");
}

} // namespace
