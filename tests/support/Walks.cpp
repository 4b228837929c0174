/*
 * Steers the player from its launch to a tab of a lesson by pressing keys and waiting for scenes.
 * The walks build on each other, each beginning on the screen where an earlier one ends. Distances
 * in menus, weeks and tabs are turned into repeated keys.
 */
#include "support/Walks.h"

#include "dataserver/entry/CourseInfo.h"

namespace {

constexpr int kPageTurn = 1500;
/// Longer than the main menu waits before it raises its menu, and than a toast stays.
constexpr int kSettling = 4500;
constexpr int kMostSteps = 12;
constexpr int kLessonColumns = 3;

// A distance of -2 with "left " gives "left left ", and 0 gives nothing. The trailing space lets
// the next key be appended.
QString steps(int distance, const QString& backwards, const QString& forwards) {
    return (distance < 0 ? backwards : forwards).repeated(std::abs(distance));
}

} // namespace

void WalkTest::awaitStartScreen() {
    untilShown("按 OK 键开始");
    until("StartScene");
}

void WalkTest::logIn(Course course) {
    awaitStartScreen();
    press("ok");
    wait(kSettling);
    if (scene() == "CourseSelectDialog")
        press(course == Course::Lists ? "down ok" : "ok");
    wait(kSettling);
    until("MainScene");
}

void WalkTest::openMenuItem(Page page, int item) {
    static const char* const kFirstItems[] = {"班级课程", "阅读乐园", "字卡练习", "照一照"};
    // A page that is turned to has its first item focused, wherever the focus was before.
    const QString firstItem = kFirstItems[static_cast<int>(page)];
    // The first pass turns away from the page if it already shows, the second turns until it shows
    // again.
    for (const bool wanted : {false, true}) {
        for (int step = 0; step < kMostSteps && static_cast<bool>(shows(firstItem)) != wanted; ++step)
            press("left", kPageTurn);
    }
    if (!shows(firstItem))
        throw std::runtime_error("The main menu did not turn. The keys are with " + scene().toStdString());
    press(steps(item - 1, "left ", "right ") + "ok");
}

void WalkTest::openLesson(int week, int index) {
    openMenuItem(Page::Learn);
    until("CourseMainScene");
    // The current week counts from 0: for week 5 with 2 as the current number, the distance is 5 -
    // 1 - 2 = 2, two presses down.
    if (const int distance = week - 1 - CourseInfo::getCurCourse()->_curWeekInfo()->_weekNumber) {
        press("up ok " + steps(distance, "up ", "down ") + "ok");
        wait(kSettling);
    }
    // Index 7 in three columns is two down and one right.
    press(QString("down ").repeated(index / kLessonColumns) +
          QString("right ").repeated(index % kLessonColumns) + "ok");
    until("NewStudyScene");
}

void WalkTest::openTab(Tab tab) {
    const int kind = CourseInfo::getCurCourse()->_curNewLessonInfo->_type;
    const Tab own = kind == HzLesson       ? Tab::Characters
                    : kind == ReadLesson   ? Tab::Reading
                    : kind == PinyinLesson ? Tab::Pinyin
                                           : Tab::Words;
    // From Words to Pinyin this presses "up right right down".
    if (tab != own)
        press("up " + steps(static_cast<int>(tab) - static_cast<int>(own), "left ", "right ") + "down");
}
