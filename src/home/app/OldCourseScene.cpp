/*
 * Moves focus and keys between a head with buttons and a paged grid, and fills both from the
 * current lesson. `initUI` builds the head once and calls `showLesson`, which hands the lesson's
 * items to the subclass's `initGrids`. A change of lesson enters at `showLesson` again, so the
 * head stays and only the name and the grid are renewed. `_menuType` decides who gets the next
 * key.
 */
#include "home/app/OldCourseScene.h"

#include "dataserver/entry/CourseInfo.h"
#include "frame/ui/PagedGrid.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "home/app/LessonScene.h"

void OldCourseScene::addHead() {
    // The button below keeps its focused look, and gets the hand back when this screen ends.
    FocusUtil::removeFocus();
    _mainBg = MovieClip::fromLibrary("MainBg");
    addUI(_mainBg);
    if (const auto course = CourseInfo::getCurCourse())
        setTextField(_mainBg, "courseTitle", course->_name);
    _exitBtn = addCornerButton("ExitBtn", Align::Left);
}

void OldCourseScene::setGrid(PagedGrid* grid, double top) {
    // `std::exchange` stores the new grid and yields the old one, which is then removed; on the
    // first call that is null.
    removeChild(std::exchange(_gridView, grid));
    grid->addEventListener(HzGridViewEvent::GRIDVIEW_TOTOP, this, [this] { focusHead(rightButton()); });
    grid->addEventListener(HzGridViewEvent::GRIDVIEW_ONCLICK, this,
                           [this](const HzGridViewEvent& e) { choose(e._info.toInt()); });
    addUI(grid, 0, top);
    focusGrid();
}

void OldCourseScene::focusGrid() {
    _menuType = Level::Grid;
    clearFocus({_exitBtn, _courseBtn});
    _gridView->_bFocus = true;
    _gridView->update();
}

void OldCourseScene::focusHead(MovieClip* button) {
    _menuType = Level::Head;
    setFocus(button);
}

void OldCourseScene::routeKey(const KeyEvent& e) {
    if (hasEnded() || !_gridView)
        return;
    if (_menuType == Level::Grid)
        _gridView->keyHandle(e);
    else
        headKey(e.keyCode);
}

void OldCourseScene::headKey(Key key) {
    if (key == Key::Left || key == Key::Right) {
        // Without a course button `rightButton()` is the way back, so Left and Right both land
        // there.
        focusHead(key == Key::Left ? _exitBtn.get() : rightButton());
        SoundPlayer::playSelect();
    } else if (key == Key::Down && !_bError) {
        focusGrid();
        SoundPlayer::playSelect();
    } else if (key == Key::Ok && isFocus(_exitBtn)) {
        endScene();
    } else if (key == Key::Ok) {
        showSelectLesson();
    }
}

void OldCourseScene::unload() {
    // The focus is dropped only if it lies inside this screen, so one held elsewhere is left
    // alone.
    if (contains(FocusUtil::_target))
        FocusUtil::removeFocus();
    if (_gridView)
        _gridView->unload();
    BaseScene::unload();
}

std::optional<LessonInfo> CurrentLessonScene::currentLesson() const {
    const auto course = CourseInfo::getCurCourse();
    return !course               ? std::nullopt
           : _type == HzLesson   ? course->_curLessonHzInfo()
           : _type == ReadLesson ? course->_curLessonReadInfo()
                                 : course->_curLessonPinyinInfo();
}

void CurrentLessonScene::initUI(bool hasContent, const QString& toastWithout) {
    if (!hasContent) {
        endScene();
        return Global::alert(toastWithout);
    }
    addHead();
    _courseBtn = addCornerButton("CourseIcon", Align::Right);
    showLesson();
}

void CurrentLessonScene::showLesson() {
    const LessonInfo lesson = currentLesson().value_or(LessonInfo());
    setTextField(_mainBg, "lesson_name", lesson._name);
    // Cleared before `initGrids`, which may set it again through `reportEmptyLesson`.
    _bError = false;
    initGrids(lesson._hzStr);
}

// Call it after `setGrid`, which gives the focus to the grid and would undo the move to the head.
void CurrentLessonScene::reportEmptyLesson(const QString& toast) {
    _bError = true;
    focusHead(_exitBtn);
    Global::alert(toast);
}

void CurrentLessonScene::redrawGrid() {
    _gridView->update();
}

void CurrentLessonScene::keyHandle(const KeyEvent& e) {
    if (!keyEnable || !e.isUp())
        return;
    if (e.keyCode == Key::Back)
        endScene();
    else if (e.keyCode == Key::Menu)
        showSelectLesson();
    else
        routeKey(e);
}

void CurrentLessonScene::showSelectLesson() {
    // The callback takes no result, so the lesson is read afresh whenever it runs.
    make<LessonScene>(_type)->startScene({this, &CurrentLessonScene::exitSelectLesson});
}
