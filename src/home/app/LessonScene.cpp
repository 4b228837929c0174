/*
 * Lets the user pick a lesson from the list that matches the scene's type, in a grid of three
 * columns. `load` first copies the list and its current index from the course, then builds the
 * grid or shows an alert if the list is empty. A choice goes through `choose`, which switches the
 * course and ends the scene.
 */
#include "home/app/LessonScene.h"

#include "dataserver/entry/CourseInfo.h"
#include "frame/inter/GridImps.h"
#include "frame/ui/GridView.h"
#include "frame/utils/FocusUtil.h"
#include "platform/display/Tween.h"

namespace {

constexpr int kGridTop = 140;

} // namespace

void LessonScene::load() {
    // Before the base notes where the hand is: the opener sets its own focus afterwards.
    FocusUtil::removeFocus();
    BaseScene::load();
    initDatas();
    if (_lessonArray.isEmpty())
        Global::alert("此课程还未添加课时，快去后台添加吧！");
    else
        initUI();
}

void LessonScene::initDatas() {
    const auto course = CourseInfo::getCurCourse();
    // Without a course the list stays empty, so `load` shows the alert instead of the grid.
    if (!course)
        return;
    // List and index are copied as a pair from the same lesson kind. Any type other than
    // `HzLesson` and `ReadLesson` takes the pinyin pair.
    std::tie(_lessonArray, _curIndex) =
        _type == HzLesson     ? std::tie(course->_lessonHzArray, course->_curHzLesson)
        : _type == ReadLesson ? std::tie(course->_lessonReadArray, course->_curReadLesson)
                              : std::tie(course->_lessonPinyinArray, course->_curPinyinLesson);
}

void LessonScene::initUI() {
    addHead();
    if (TextField* lessonName = getTextField(_mainBg, "lesson_name"))
        lessonName->setVisible(false);
    if (MovieClip* title = getMovieClip(_mainBg, "picker_title"))
        title->setVisible(true);
    const auto grid = make<GridView>(_width, _height - kGridTop, _lessonArray, LessonGridImp(),
                                     GridConfig{.col = 3, .vSpace = 32, .hSpace = 32});
    // A negative stored index falls back to the first lesson.
    grid->_curIndex = std::max(_curIndex, 0);
    setGrid(grid, kGridTop);
    Tween::from(grid, ANIM_TIME, {.alpha = 0.6});
}

void LessonScene::keyUpHandle(const KeyEvent& e) {
    BaseScene::keyUpHandle(e);
    routeKey(e);
}

void LessonScene::choose(int index) {
    _curIndex = index;
    CourseInfo::switchCourseLesson(_type, index);
    // `index` must be a valid position in `_lessonArray`. A lesson without a name is switched to
    // without a message.
    if (const QString& name = _lessonArray[index]._name; !name.isEmpty())
        Global::alert("已切换到 " + name);
    _eventInfo = index;
    endScene();
}
