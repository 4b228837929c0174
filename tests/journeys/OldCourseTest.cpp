/*
 * Walks through the study menu of the old course with key presses and checks the scene, the texts
 * and the toast reached. openStudyMenu() logs in with Course::Lists set and goes straight to the
 * menu, while the first test gets there through CourseMainScene. Several tests change the live
 * CourseInfo through course(), so they do it after logging in and before the key that reads it.
 */
#include "dataserver/entry/CourseInfo.h"
#include "dataserver/model/RecordModel.h"
#include "home/app/LessonScene.h"
#include "support/Flags.h"
#include "support/Walks.h"

class OldCourseTest : public WalkTest {
protected:
    void openStudyMenu() {
        logIn(Course::Lists);
        openMenuItem(Page::Learn);
        until("StudyMenuScene");
    }
    static CourseInfo& course() { return *CourseInfo::getCurCourse(); }
};

TEST_F(OldCourseTest, EachListKeepsItsOwnLessonOverARestart) {
    logIn();
    openMenuItem(Page::Learn);
    until("CourseMainScene");
    press("up right ok down ok");
    until("StudyMenuScene");
    // CourseMainScene is gone from the stack: the menu has taken its place and does not lie on top
    // of it.
    EXPECT_EQ(scenes(), (QStringList{"MainScene", "StudyMenuScene"}));

    press("ok menu down ok");
    EXPECT_EQ(toast(), "已切换到 一家人");
    EXPECT_TRUE(shows("爸"));
    press("back down ok up ok right right ok");
    EXPECT_TRUE(shows("静夜思"));
    press("back down ok menu right ok");
    EXPECT_EQ(scene(), "PinyinScene");

    restart();
    openStudyMenu();
    // Each round opens a list, finds the lesson chosen before the restart, leaves, and moves one
    // entry down. The third round therefore ends on the entry after the lists, which opens
    // TeachingDocScene.
    for (const char* lesson : {"一家人", "读古诗", "声母一"}) {
        press("ok");
        EXPECT_TRUE(shows(lesson));
        press("up left ok down");
    }
    press("ok");
    EXPECT_EQ(scene(), "TeachingDocScene");

    press("back right ok up ok");
    until("CourseMainScene");
    EXPECT_EQ(scenes(), (QStringList{"MainScene", "CourseMainScene"}));
}

TEST_F(OldCourseTest, TheItemsOfALessonOpen) {
    openStudyMenu();
    press("ok right ok");
    until("HzScene");
    press("back");
    until("StudyScene");
    EXPECT_TRUE(RecordModel::getInstance().HzIsStudyed("二"));
    EXPECT_EQ(flagsShown(), 7);

    press("back down down ok right ok");
    until("PyScene");
    press("back");
    until("PinyinScene");
    EXPECT_TRUE(RecordModel::getInstance().PyIsStudyed("o"));
    EXPECT_EQ(flagsShown(), 5);

    press("back up ok right ok");
    until("VideoScene");
    EXPECT_TRUE(shows("小雨点"));
}

TEST_F(OldCourseTest, ThePickerOpensOnTheCurrentLessonAndBackStoresNothing) {
    openStudyMenu();
    // Written past the picker, so that a 9 found after Left and Back shows that moving the cursor
    // alone stores nothing.
    course()._curHzLesson = 9;
    press("ok menu left back");
    EXPECT_EQ(course()._curHzLesson, 9);
    press("menu up up right ok");
    EXPECT_EQ(scene(), "StudyScene");
    press("menu up up down ok");
    EXPECT_EQ(course()._curHzLesson, 0);
    course()._curHzLesson = 9;
    press("menu ok");
    EXPECT_EQ(course()._curHzLesson, 3);
}

TEST_F(OldCourseTest, AnEmptyLessonIsToldAndCanBeLeft) {
    openStudyMenu();
    course()._lessonHzArray[1]._hzStr = "";
    course()._lessonReadArray[1]._hzStr = "# #";
    press("ok menu right ok");
    EXPECT_EQ(toast(), "此课时还未添加汉字，快去后台添加吧！");
    press("down ok");
    EXPECT_EQ(scene(), "StudyMenuScene");

    press("down ok menu right ok");
    EXPECT_EQ(toast(), "还未添加任何阅读内容，快去TorvaLanbo中添加吧");
    press("ok");
    EXPECT_EQ(scene(), "ReaderScene");
    EXPECT_FALSE(shows("早上好"));
}

TEST_F(OldCourseTest, AListWithoutLessonsDoesNotOpen) {
    openStudyMenu();
    course()._lessonHzArray = course()._lessonReadArray = course()._lessonPinyinArray = {};
    for (const QString kind : {"汉字", "阅读", "拼音"}) {
        press("ok down");
        EXPECT_EQ(toast(), "还未添加任何" + kind + "课时，快去TorvaLanbo中添加吧");
        EXPECT_EQ(scene(), "StudyMenuScene");
    }
    // The menu refuses to open a list without lessons, so the scene is started directly to reach
    // its own message for that case.
    make<LessonScene>(HzLesson)->startScene();
    press("ok down");
    EXPECT_EQ(toast(), "此课程还未添加课时，快去后台添加吧！");
    press("back down");
    Global::_userInfo->_orgInfo = nullptr;
    press("ok");
    EXPECT_EQ(toast(), "获取课程信息失败");
}
