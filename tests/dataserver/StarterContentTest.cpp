/*
 * Runs the models against the built starter content instead of small made-up data. The fixture
 * updates the packages, logs in and fetches the courses, and the tests then walk from the current
 * course to its readings, characters, sounds and media items. Data that is loaded on demand is
 * read only after the loop has settled.
 */
#include "dataserver/DataTest.h"

#include "dataserver/entry/OrgInfo.h"
#include "dataserver/model/CyLabModel.h"
#include "dataserver/model/HzModel.h"
#include "dataserver/model/MediaModel.h"
#include "dataserver/utils/HanZiDataUtil.h"
#include "dataserver/utils/LxDataUpdateUtil.h"
#include "frame/Installation.h"
#include "frame/ui/Global.h"
#include "pinyin/utils/MediaPyUtil.h"
#include "pinyin/utils/PyExtraDataUtil.h"
#include "platform/sound/Sound.h"

namespace {

/// The models against the content that the build makes.
class StarterContentTest : public ControllerTest {
protected:
    // The tests rely on this order: packages first, then the login with the installation's own
    // institution code, then the courses, which need a logged-in user.
    StarterContentTest() {
        driver();
        EXPECT_TRUE(updatePackages());
        EXPECT_EQ(logIn(Installation::current().institutionCode), "online");
        fetchCourses();
    }

    // An item whose data exists is not fetched again. Otherwise the loop has to settle before
    // existData is asked a second time, since the download finishes there.
    bool obtain(MediaInfo& item) {
        if (!item.existData()) {
            item.downloadData({});
            settle();
        }
        return item.existData();
    }
};

TEST_F(StarterContentTest, ANewcomerLandsInWeekThreeWithAllThatTheLessonsName) {
    const auto course = CourseInfo::getCurCourse();
    EXPECT_EQ(course->_curWeekInfo()->toShortString(), "第03周");
    EXPECT_FALSE(Global::_userInfo->_studyedBuf.isEmpty());
    EXPECT_TRUE(Global::_userInfo->_orgInfo->_courseArray.last()->_curLessonPinyinInfo());

    for (const auto& lesson : course->_newLessonArray) {
        for (const auto& reading : OrganizateModel::getReadInfos(lesson->_ydKsInfo.split('#'))) {
            const auto item = reading->toMediaInfo(reading->_title, reading->_url);
            // toMediaInfo may give null, which is accepted; a reading that does have an item must
            // be obtainable.
            EXPECT_TRUE(!item || obtain(*item)) << reading->_title.toStdString();
        }
    }
    for (const QChar hz : Global::_userInfo->_studyedGradeBuf) {
        SCOPED_TRACE(QString(hz).toStdString());
        const auto info = HzModel::getHzInfo(hz);
        ASSERT_TRUE(info);
        info->loadData({}, {});
        settle();
        // value_or keeps a missing sound from ending the test through an empty optional, so the
        // remaining characters are still checked.
        EXPECT_TRUE(Sound::fromBytes(info->getDataById(HzInfo::JZ_SOUND).value_or("")));
        EXPECT_TRUE(HanZiDataUtil::getInstance().getStrokeByHZ(hz));
        EXPECT_TRUE(HzModel::getPyExtraByPy(info->_py));
        EXPECT_NE(MediaPyUtil::getHzPy(hz), "");
    }
}

TEST_F(StarterContentTest, TheMediaItemsAndTheOptionalFilesCanBeRead) {
    const auto items = MediaModel::getInstance().getMediaList(MediaModel::kEveryFolder);
    ASSERT_FALSE(items.isEmpty());
    EXPECT_GT(items.first()->_szl, 0);
    for (const auto& item : items) {
        SCOPED_TRACE(item->tname().toStdString());
        EXPECT_TRUE(obtain(*item));
        const MediaPyUtil text(MediaModel::getInstance().getMediaPyInfo(item->tname(), item->_avtid));
        EXPECT_NE(text.getPy(item->tname()), "");
    }

    EXPECT_THAT(HzModel::getYmBySm("b"), testing::Contains("a"));
    EXPECT_TRUE(
        PyExtraDataUtil::getInstansce().getSoundData(HzModel::getPyExtraByPy("mǎ").value().getPdSound()));

    make<LxDataUpdateUtil>(LxDataUpdateUtil::LX_CY_LAB)->update();
    settle();
    EXPECT_FALSE(CyLabModel::getInstansce().getCyInfo("马").isEmpty());
}

TEST_F(StarterContentTest, OnlyTheFirstPronunciationModeBlendsAGlidingO) {
    const auto blendIn = [](int mode) {
        Global::setSpeakMode(mode);
        const QString name = HzModel::getPyExtraByPy("bō").value().getPdSound();
        return PyExtraDataUtil::getInstansce().getSoundData(name).value();
    };
    // The speak mode is global, but blendIn sets it before reading the sound, so the order in
    // which the two operands are evaluated does not matter.
    EXPECT_TRUE(blendIn(0) != blendIn(1));
    EXPECT_TRUE(blendIn(2) == blendIn(1));
}

} // namespace
