/*
 * Walks the focus over six spots by a table and acts on the spot that has it. `onLayout` finds the
 * clips once the layout is in and sets the first focus; after that `keyHandle` turns arrows into a
 * new `_spot` and OK into a call of `open`. Only the course dialog reports back, and its answer
 * may replace this menu with the main screen of another kind of course.
 */
#include "home/app/StudyMenuScene.h"

#include "frame/utils/FocusMap.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "home/app/StudyScene.h"
#include "home/app/TeachingDocScene.h"
#include "home/app/kc/CourseMainScene.h"
#include "home/ui/dialog/CourseSelectDialog.h"
#include "media/app/ReaderScene.h"
#include "pinyin/app/PinyinScene.h"

namespace {

using enum StudyMenuScene::Spot;

// clang-format off
constexpr FocusMoves<StudyMenuScene::Spot> kMoves[] = {
    // from      left  right   up          down
    {Exit,       Exit, Course, Exit,       Characters},
    {Course,     Exit, Course, Course,     Characters},
    {Characters, Exit, Course, Course,     Reading},
    {Reading,    Exit, Course, Characters, Pinyin},
    {Pinyin,     Exit, Course, Reading,    Folder},
    {Folder,     Exit, Course, Pinyin,     Characters},
};
// clang-format on

constexpr int kFolderMargin = 10;

} // namespace

void StudyMenuScene::load() {
    BaseScene::load();
    loadSwf("data/swf_ui/study_menu.swf", {this, &StudyMenuScene::onLayout});
}

void StudyMenuScene::onLayout(MovieClip* layout) {
    addUI(layout);
    _hzStudy = setMovieClipFrame(layout, "hz", 1);
    _hzRead = setMovieClipFrame(layout, "read", 1);
    _hzPy = setMovieClipFrame(layout, "py", 1);
    _exitBtn = addCornerButton("ExitBtn", Align::Left);
    _courseBtn = addCornerButton("classIcon", Align::Right);
    _hzPPT = addCornerButton("DirBtn", Align::Right);
    // Both right-hand buttons are placed by the same call, so this one is moved to the bottom:
    // with a height of 720 and a button 80 high, y becomes 630.
    if (_hzPPT)
        _hzPPT->setY(_height - _hzPPT->height() - kFolderMargin);
    focus(Characters);
}

void StudyMenuScene::focus(Spot spot) {
    _spot = spot;
    // The spot is the index, so the clips must keep the order of the enum: `Pinyin` is 4 and picks
    // `_hzPy`.
    MovieClip* const clips[] = {_exitBtn, _courseBtn, _hzStudy, _hzRead, _hzPy, _hzPPT};
    setFocus(clips[static_cast<int>(spot)]);
}

void StudyMenuScene::keyHandle(const KeyEvent& e) {
    if (!keyEnable || !e.isUp())
        return;
    SoundPlayer::playSelect();
    // Back is handled before the test for the layout, so the screen can be left while that is
    // loading.
    if (e.keyCode == Key::Back)
        endScene();
    else if (!mainMovieClip())
        return;
    else if (e.keyCode == Key::Ok)
        open();
    else if (const auto next = moveFocus(kMoves, _spot, e.keyCode))
        focus(*next);
}

void StudyMenuScene::open() {
    switch (_spot) {
    case Exit: endScene(); break;
    case Course:
        make<CourseSelectDialog>()->startScene({this, &StudyMenuScene::exitCourseSelectDialog});
        break;
    case Characters: make<StudyScene>()->startScene(); break;
    case Reading: make<ReaderScene>()->startScene(); break;
    case Pinyin: make<PinyinScene>()->startScene(); break;
    case Folder: make<TeachingDocScene>()->startScene(); break;
    }
}

void StudyMenuScene::exitCourseSelectDialog(const QVariant& result) {
    const auto course = CourseInfo::getCurCourse();
    // An invalid `QVariant` converts to 0 and passes the first test, so the kind of the current
    // course then decides.
    if (result.toInt() >= 0 && course && !course->isOldCourse())
        make<CourseMainScene>()->startSceneAndFinish(this);
}

void StudyMenuScene::unload() {
    FocusUtil::removeFocus();
    BaseScene::unload();
}
