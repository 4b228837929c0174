/*
 * Shows the lessons of the course's current week and lets the keys move between that grid and the
 * bar above it. Everything visible comes from build, which takes the week from CourseInfo, so each
 * change of week or course ends in another build. Keys go to the grid or to topBarKey by
 * _menuType, and the grid answers with events that open a lesson, step a week or hand the focus up
 * to the bar.
 */
#include "home/app/kc/CourseMainScene.h"

#include "dataserver/entry/CourseInfo.h"
#include "frame/inter/GridImps.h"
#include "frame/ui/GridView.h"
#include "frame/utils/FilterFocus.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "home/app/StudyMenuScene.h"
#include "home/app/kc/NewStudyScene.h"
#include "home/ui/dialog/CourseSelectDialog.h"
#include "home/ui/dialog/WeekSelectDialog.h"
#include "platform/display/Tween.h"

namespace {

constexpr int kGridTop = 140;
constexpr int kTitleTop = 28;

void fadeIn(Element* element) {
    // The first 0.6 is the duration in seconds, the second the alpha from which the element
    // starts.
    Tween::from(element, 0.6, {.alpha = 0.6});
}

} // namespace

void CourseMainScene::load() {
    BaseScene::load();
    setBackground(0);
    loadSwf("data/swf_ui/course_main_scene.swf", {this, &CourseMainScene::onLayout});
}

void CourseMainScene::onLayout(MovieClip* layout) {
    addUI(layout);
    _backBtn = addCornerButton("ExitBtn", Align::Left);
    _courseBtn = addCornerButton("classIcon", Align::Right);
    build();
}

// The order matters: the title and the grid are both made from _weekInfo, and setLevel needs the
// new grid. Without a week the focus starts on the bar, as the grid would be empty.
void CourseMainScene::build() {
    const auto course = CourseInfo::getCurCourse();
    const WeekInfo* week = course ? course->_curWeekInfo() : nullptr;
    _weekInfo = week ? std::make_shared<WeekInfo>(*week) : nullptr;
    initUI();
    initLessonGrids();
    setLevel(_weekInfo ? Level::Grid : Level::TopBar);
}

void CourseMainScene::initUI() {
    // The exchange stores the new bar and hands the old one to removeChild, so a rebuild leaves no
    // second title behind. initLessonGrids swaps its grid the same way.
    removeChild(std::exchange(_weekTitleBar, MovieClip::fromLibrary("WeekTitleBar")));
    setTextField(_weekTitleBar, "tf_name", _weekInfo ? _weekInfo->toString() : "暂无课时");
    addUI(_weekTitleBar, CENTER, kTitleTop);
    fadeIn(_weekTitleBar);
}

void CourseMainScene::initLessonGrids() {
    const auto lessons = _weekInfo ? _weekInfo->_lessons : QList<std::shared_ptr<NewLessonInfo>>();
    const auto grid = make<GridView>(_width, _height - kGridTop, lessons, NewLessonGridImp(),
                                     GridConfig{.col = 3, .vSpace = 32, .hSpace = 32});
    removeChild(std::exchange(_lessonGridView, grid));

    grid->addEventListener(HzGridViewEvent::GRIDVIEW_ONCLICK, this,
                           [this](const HzGridViewEvent& e) { openLesson(e._info.toInt()); });
    grid->addEventListener(HzGridViewEvent::GRIDVIEW_TOTOP, this, [this] { setLevel(Level::TopBar); });
    grid->addEventListener(HzGridViewEvent::GRIDVIEW_TOLEFT, this, [this] {
        // A result of -1 means that there was no week to step to, and then the shown week stays.
        // Here that passes silently, while the right edge tells the user.
        if (const auto course = CourseInfo::getCurCourse(); course && course->prevWeek() != -1)
            reload();
    });
    grid->addEventListener(HzGridViewEvent::GRIDVIEW_TORIGHT, this, [this] {
        if (const auto course = CourseInfo::getCurCourse(); course && course->nextWeek() != -1)
            reload();
        else
            Global::alert("已经是最后一周了");
    });
    addUI(grid, 0, kGridTop);
    fadeIn(grid);
}

// Needs the grid, so it must not run before initLessonGrids. The grid draws its own focus, and
// updateFoucus does the same for the bar.
void CourseMainScene::setLevel(Level level) {
    _menuType = level;
    _lessonGridView->setFocus(level == Level::Grid);
    _lessonGridView->update();
    updateFoucus();
}

void CourseMainScene::updateFoucus() {
    FilterFocus::removeFocus();
    // Both kinds of focus are cleared first, so at most one bar item is marked afterwards, and
    // none while the grid has the keys. The title shows its focus by frame 2 and a glow, the
    // buttons by setFocus.
    clearFocus({_backBtn, _courseBtn});
    const bool onTitle = _menuType == Level::TopBar && _menuIndex == TitleBar;
    if (_weekTitleBar)
        _weekTitleBar->gotoAndStop(onTitle ? 2 : 1);
    if (onTitle)
        FilterFocus::setFocus(_weekTitleBar, LessonGrid::GLOW_COLOR);
    else if (_menuType == Level::TopBar)
        setFocus(_menuIndex == BackButton ? _backBtn : _courseBtn);
}

void CourseMainScene::keyUpHandle(const KeyEvent& e) {
    BaseScene::keyUpHandle(e);
    // The base class sees the key first and may have ended the scene, and until the layout has
    // arrived there is no grid.
    if (hasEnded() || !_lessonGridView)
        return;
    if (_menuType == Level::Grid)
        _lessonGridView->keyHandle(e);
    else
        topBarKey(e.keyCode);
}

void CourseMainScene::topBarKey(Key key) {
    switch (key) {
    case Key::Left:
    case Key::Right:
        _menuIndex =
            IndexUtil::getIndexLoop(BackButton, _menuIndex + (key == Key::Left ? -1 : 1), CourseButton);
        updateFoucus();
        break;
    case Key::Down:
        // An empty grid never gets the focus from here, and the return also skips the select
        // sound.
        if (!_weekInfo)
            return;
        setLevel(Level::Grid);
        break;
    case Key::Ok:
        if (_menuIndex == BackButton)
            endScene();
        else if (_menuIndex == CourseButton)
            showCourseSelectDialog();
        else
            showWeekSelectDialog();
        break;
    default: return;
    }
    SoundPlayer::playSelect();
}

void CourseMainScene::openLesson(int index) {
    if (const auto lesson = _weekInfo ? _weekInfo->getLessonByIndex(index) : nullptr)
        make<NewStudyScene>(lesson)->startScene();
}

void CourseMainScene::reload() {
    build();
    if (_weekInfo)
        Global::alert("已切换至" + _weekInfo->toShortString());
    SoundPlayer::playEffect("great");
}

void CourseMainScene::showWeekSelectDialog() {
    if (const auto course = CourseInfo::getCurCourse(); course && _weekInfo) {
        make<WeekSelectDialog>(course->weekInfos(), course->_curWeekInfo())
            ->startScene({this, &CourseMainScene::exitWeekSelectDialog});
    }
}

// The result only tells that something was chosen. Which week it is comes from the course when
// reload builds again.
void CourseMainScene::exitWeekSelectDialog(const QVariant& result) {
    if (result.isValid())
        reload();
}

void CourseMainScene::showCourseSelectDialog() {
    make<CourseSelectDialog>()->startScene({this, &CourseMainScene::exitCourseSelectDialog});
}

void CourseMainScene::exitCourseSelectDialog(const QVariant& result) {
    // A negative result means that the course stays as it was.
    if (result.toInt() < 0)
        return;
    // An old-kind course has its own screen, which takes the place of this one. Otherwise build is
    // called without reload's message, since the dialog has already named the new course.
    if (const auto course = CourseInfo::getCurCourse(); course && course->isOldCourse())
        make<StudyMenuScene>()->startSceneAndFinish(this);
    else
        build();
}

void CourseMainScene::unload() {
    FilterFocus::removeFocus();
    FocusUtil::removeFocus();
    BaseScene::unload();
}
