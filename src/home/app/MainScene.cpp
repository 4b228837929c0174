/*
 * Runs the main screen: a row of sliding pages, each with its own menu, plus two arrows and a user
 * head. `_menuType` says which of the three areas takes the keys, and `setFocusState` is where it
 * changes and where the matching slides start. A page turn ends in `onPageShown`, which swaps the
 * menu through `setMenu`. Keys are held back by `updateKeys` while something hides, a page slides
 * or the courses are being fetched.
 */
#include "home/app/MainScene.h"

#include "characters/app/FindfontPage.h"
#include "dataserver/model/HzModel.h"
#include "dataserver/model/LogModel.h"
#include "dataserver/model/MediaModel.h"
#include "dataserver/model/OrganizateModel.h"
#include "dataserver/utils/AdvertUtil.h"
#include "dataserver/utils/UpdateUtil.h"
#include "frame/qiko.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "home/app/StudyMenuScene.h"
#include "home/app/TeachingDocScene.h"
#include "home/app/UserPage.h"
#include "home/app/kc/CourseMainScene.h"
#include "home/ui/dialog/CourseSelectDialog.h"
#include "media/app/DuyiDuScene.h"
#include "pinyin/app/PyTableScene.h"
#include "platform/display/Tween.h"
#include "practice/app/PracticeScene.h"
#include "practice/app/game/CycGameScene.h"
#include "practice/app/game/GygGameScene.h"
#include "practice/app/game/YyyGameScene.h"
#include "practice/app/game/ZyzGameScene.h"

namespace {

struct PageNames {
    /// Of the page's layout file and of its items' spoken names.
    const char* prefix;
    // Library name of the clip that holds this page's menu items.
    const char* menuClip;
    // Spoken when the page has come into view.
    const char* tone;
};

// Indexed by page number, as `_menus` is, so a change of order here has to go with the layouts,
// the menus and the page constants.
constexpr PageNames kPages[] = {
    {"xyx", "MainXyxMenuMc", "003-02"},
    {"dyd", "MainDydMenuMc", "003-03"},
    {"lyl", "MainLylMenuMc", "003-04"},
    {"wyw", "MainWywMenuMc", "003-05"},
};

// The values are zero-based menu positions: `Course` is the clip "item1". `openItem` and
// `openGame` compare them with `_menuIndex`.
enum LearnItem { Course, CharacterFinder, PinyinTable, Courseware };
enum PlayItem { Torch, Scratching, Mosaic, WordCompletion };

constexpr int kNormal = 1, kFocused = 2;
constexpr int kRaised = 1, kLowered = 2;
constexpr int kMostItems = 9;
constexpr int kMenuDelay = 3000;
constexpr double kTitleStartY = -100, kTitleY = 30;
constexpr QPointF kUserHeadStart{-200, 10};
constexpr double kPictureTravel = 710;

QString itemName(int index) {
    return QString("item%1").arg(index + 1);
}

Ref<MovieClip> stillClip(const QString& className) {
    auto clip = MovieClip::fromLibrary(className);
    if (clip)
        clip->stopAll();
    return clip;
}

/// Whether there is a course to work with; otherwise tells the teacher what is missing.
bool courseIsReady() {
    // The cases go from no course at all, through none chosen, to a chosen one without lessons.
    // Only in the last case, and with more than one course to choose from, does the selection
    // dialog open.
    const auto courseCount = OrganizateModel::getCourseAll().size();
    const auto current = CourseInfo::getCurCourse();
    if (courseCount == 0) {
        Global::alert("您还没有在TorvaLanbo中创建任何课程");
    } else if (!current) {
        Global::alert("您还没有选择要学习的课程");
    } else if (!current->isEmptyLesson()) {
        return true;
    } else if (courseCount == 1) {
        Global::alert("本班还没有在TorvaLanbo添加任何课时");
    } else {
        make<CourseSelectDialog>()->startScene();
        Global::alert("本班还没有添加任何课时，换个班级试试吧");
    }
    return false;
}

void openCourse() {
    // Reads the current course without a null check, so `courseIsReady` must have returned true
    // first.
    if (CourseInfo::getCurCourse()->isOldCourse())
        make<StudyMenuScene>()->startScene();
    else
        make<CourseMainScene>()->startScene();
}

void openGame(int item, const Activity::List& list) {
    switch (item) {
    case Torch: make<ZyzGameScene>(list)->startScene(); break;
    case Scratching: make<GygGameScene>(list)->startScene(); break;
    case Mosaic: make<CycGameScene>(list)->startScene(); break;
    case WordCompletion: make<YyyGameScene>(list)->startScene(); break;
    default: break;
    }
}

} // namespace

// Each track holds the shown point, then the hidden one: the left arrow rests at x = 30 and hides
// at x = -120.
const MainScene::Track MainScene::kLeftArrowTrack{{30, 320}, {-120, 320}};
const MainScene::Track MainScene::kRightArrowTrack{{1170, 320}, {1320, 320}};
const MainScene::Track MainScene::kMenuTrack{{126, 600}, {126, 600 + MENU_DOWNSLIDE_SPACE}};

MainScene::MainScene() : BaseScene(Role::Main) {
    _animaVisible = true;
}

QString MainScene::usageKey() const {
    return LogModel::APP_T;
}

QList<RecordModel::StudiedHz> MainScene::wyxTestArr() {
    // Falls back to the characters of all days when none were studied today, so the games can
    // still get material.
    const auto today = RecordModel::getInstance().getDayStudyHzInfo();
    return today.isEmpty() ? RecordModel::getInstance().getDayStudyHzInfoAllNoDay() : today;
}

void MainScene::load() {
    BaseScene::load();
    // The pages must come before the menus, because `setMenu` ends in `updateKeys`, which reads
    // `_pageView`.
    addPages();
    addTitle();
    addArrowsAndMenus();
    addUserHead();
}

void MainScene::addPages() {
    QStringList layouts;
    for (const PageNames& page : kPages)
        layouts << QString("data/swf_ui/main_bg_%1.swf").arg(page.prefix);
    _pageView = addNew<SwfPageView>();
    // The listeners are attached before `load`, so no early event is missed. A failed page takes
    // the same path as a loaded one, and the data work still starts.
    _pageView->addEventListener(CustomEvent::LOAD_SWF_OK, this, &MainScene::onPageLoaded);
    _pageView->addEventListener(CustomEvent::LOAD_SWF_ERR, this, &MainScene::onPageLoaded);
    _pageView->addEventListener(CustomEvent::PAGE_SHOW_COMPLETE, this, &MainScene::onPageShown);
    _pageView->load(layouts);
}

void MainScene::addTitle() {
    const auto title = stillClip("MainTitleMc");
    if (!title)
        return;
    setTextField(title, "title", Global::_userInfo->_eduname);
    addUI(title, CENTER, kTitleStartY);
    Tween::to(title, DEFAULT_DURATION, {.y = kTitleY});
}

void MainScene::addArrowsAndMenus() {
    _leftArrow = stillClip("MainLeftMc");
    _rightArrow = stillClip("MainRightMc");
    // A clip that is not found still takes its place in the list as null, which keeps the indices
    // in step with `kPages`.
    for (const PageNames& page : kPages)
        _menus << stillClip(page.menuClip);
    setMenu(Learn);
}

void MainScene::addUserHead() {
    _userHead = stillClip("UserHead");
    if (!_userHead)
        return;
    setMovieClipFrame(_userHead, "image.image_mc", kNormal);
    addUI(_userHead, kUserHeadStart.x(), kUserHeadStart.y());
    Tween::to(_userHead, DEFAULT_DURATION, {.x = USER_HEAD_DISFOCUS_X});
}

void MainScene::onPageLoaded(const CustomEvent& e) {
    const auto* page = e._info.value<SwfPage*>();
    // The other pages are ignored, so that the data work hangs on the first menu's page alone.
    if (page->id != Learn)
        return;
    MovieClip* picture = getMovieClip(page->mc(), "mc.pic_mc");
    // A missing picture is no reason to go without courses.
    if (!picture)
        return startDataWork();
    // The picture is set 710 to the right and slides to x = 0; the data work waits for the end of
    // that slide.
    picture->setX(picture->x() + kPictureTravel);
    Tween::to(picture, DEFAULT_DURATION, {.x = 0}, {this, &MainScene::startDataWork});
}

void MainScene::startDataWork() {
    // The scene may have ended while the picture was still sliding.
    if (hasEnded())
        return;
    // While this pointer is set, `updateKeys` keeps the keys off. It is therefore set before the
    // request goes out, and the success callback clears it before it updates the keys again.
    _courseController = make<CourseController>(CourseController::Success{this, [this] {
                                                                             _courseController = nullptr;
                                                                             updateKeys();
                                                                         }});
    updateKeys();
    _courseController->getOnlineCourse();
    Global::_hzStringAll = HzModel::getHzStringAll();
    _advert = make<AdvertUtil>();
    _advert->load(Global::APP_ADVERT_URL());
    Global::initLujingMode();
    MediaModel::download();
    if (Global::isAndroid()) {
        _update = make<UpdateUtil>();
        _update->load();
    }
}

void MainScene::onPageShown(const CustomEvent& e) {
    const int page = e._info.toInt();
    SoundPlayer::playTone(kPages[page].tone);
    // A page may be shown before the menus exist; `addArrowsAndMenus` then sets the first menu
    // itself.
    if (!_menus.isEmpty())
        setMenu(page);
}

void MainScene::setMenu(int page) {
    _curPage = page;
    removeChild(_menu);
    _menu = _menus[page];
    // The new menu starts lowered, and `setFocusState` below raises it if the focus is on the
    // menu.
    addUI(_menu, kMenuTrack.hidden.x(), kMenuTrack.hidden.y());

    _mentItemMax = 0;
    // Counts the items by setting them to their normal frame until a name is not found. With
    // "item1" to "item4" present the count is 4; a gap in the numbering would end it early.
    while (_mentItemMax < kMostItems && setMovieClipFrame(_menu, itemName(_mentItemMax), kNormal))
        ++_mentItemMax;
    // Forgets the item of the previous menu, which `focusItem` would otherwise set back to its
    // normal frame.
    _focusedItem = nullptr;
    focusItem(0);

    _menuTimer.once(kMenuDelay, {this, &MainScene::raiseMenuUnasked});
    // Passes on the present state, so a page turned from a raised menu comes up with its own menu
    // raised.
    setFocusState(_menuType);
}

void MainScene::focusItem(int index) {
    _menuIndex = index;
    if (_focusedItem)
        _focusedItem->gotoAndStop(kNormal);
    _focusedItem = setMovieClipFrame(_menu, itemName(index), kFocused);
    SoundPlayer::playSelect();
}

void MainScene::sayItem() const {
    // The second item of the first page gives "xyx2".
    SoundPlayer::playTone(kPages[_curPage].prefix + QString::number(_menuIndex + 1));
}

void MainScene::raiseMenuUnasked() {
    // If the focus has moved to the user head or the menu by now, the timer simply lapses.
    if (_menuType != Focus::Pages)
        return;
    // Beneath a dialog the menu keeps still and silent.
    if (qiko::_keyFunction != this)
        return _menuTimer.once(kMenuDelay, {this, &MainScene::raiseMenuUnasked});
    setFocusState(Focus::Menu);
    sayItem();
}

void MainScene::setFocusState(Focus state) {
    _menuType = state;
    // The arrows are out only while the pages have the focus, since only there do they show what
    // Left and Right do at once.
    const auto slideArrow = state == Focus::Pages ? &MainScene::slideIn : &MainScene::slideOut;
    (this->*slideArrow)(_leftArrow, kLeftArrowTrack);
    (this->*slideArrow)(_rightArrow, kRightArrowTrack);
    if (state == Focus::Menu)
        slideIn(_menu, kMenuTrack);
    else
        slideOut(_menu, kMenuTrack);
    setMovieClipFrame(_menu, "updown", state == Focus::Menu ? kRaised : kLowered);

    if (state == Focus::UserHead)
        FocusUtil::setFocus(_userHead);
    else
        FocusUtil::removeFocus();
    if (_userHead)
        Tween::to(_userHead, DEFAULT_DURATION, {.x = state == Focus::UserHead ? 0 : USER_HEAD_DISFOCUS_X});
    updateKeys();
}

void MainScene::slideIn(MovieClip* clip, const Track& track) {
    // Nothing to do at the shown point. Otherwise the slide is given the hidden point as its
    // start, wherever the clip is now.
    if (!clip || clip->position() == track.shown)
        return;
    if (!clip->parent())
        addChild(clip);
    moveMovieClip(clip, track.hidden.x(), track.shown.x(), track.hidden.y(), track.shown.y(),
                  DEFAULT_DURATION);
}

void MainScene::slideOut(MovieClip* clip, const Track& track) {
    // A clip at its hidden point with a running tween is just about to slide in, so it still has
    // to be turned round.
    if (!clip || (clip->position() == track.hidden && !Tween::running(clip)))
        return;
    // The lowered menu still shows its edge.
    const Action gone = clip == _menu ? Action() : Action(clip, &Element::removeFromParent);
    moveMovieClip(clip, track.shown.x(), track.hidden.x(), track.shown.y(), track.hidden.y(),
                  DEFAULT_DURATION, gone);
    // By the clock, because a slide that is replaced by another never reports its end.
    _hiding.once(qRound(DEFAULT_DURATION * 1000), {this, &MainScene::updateKeys});
}

void MainScene::updateKeys() {
    // Nothing calls this by itself when a condition changes, so each place that changes one has
    // to. After a page turn the call comes from `onPageShown` by way of `setMenu`.
    keyEnable = !_hiding.running() && !_pageView->isSliding() && !_courseController;
}

void MainScene::keyUpHandle(const KeyEvent& e) {
    if (e.keyCode == Key::Back)
        onBack();
    else if (_menuType == Focus::UserHead)
        onUserHeadKey(e.keyCode);
    else if (_menuType == Focus::Pages)
        onPagesKey(e.keyCode);
    else
        onMenuKey(e.keyCode);
}

void MainScene::onBack() {
    if (_menuType == Focus::Menu) {
        // From the menu, Back only lowers it. Leaving the app starts from the pages or the user
        // head, and only on Android.
        setFocusState(Focus::Pages);
    } else if (Global::isAndroid() && _exit.press()) {
        endScene();
        qiko::_this->dispatchEvent(CustomEvent(CustomEvent::EXIT_APP));
    } else if (Global::isAndroid() && _menuTimer.running()) {
        // A menu that rose while the toast asks for a second Back would take it, and the player stayed.
        _menuTimer.once(kMenuDelay, {this, &MainScene::raiseMenuUnasked});
    }
}

void MainScene::onUserHeadKey(Key key) {
    if (key == Key::Down) {
        setFocusState(Focus::Pages);
        SoundPlayer::playSelect();
    } else if (key == Key::Ok) {
        make<UserPage>()->startScene();
    }
}

void MainScene::onPagesKey(Key key) {
    if (key == Key::Left || key == Key::Right) {
        turnPage(key);
    } else if (key == Key::Up) {
        setFocusState(Focus::UserHead);
        SoundPlayer::playSelect();
    } else if (key == Key::Ok || key == Key::Down) {
        // Otherwise a menu raised by hand and lowered again within the 3000 ms would rise once
        // more by itself.
        _menuTimer.stop();
        setFocusState(Focus::Menu);
        SoundPlayer::playSelect();
        sayItem();
    }
}

void MainScene::onMenuKey(Key key) {
    if (key == Key::Left || key == Key::Right) {
        const int index = _menuIndex + (key == Key::Left ? -1 : 1);
        // With four items, Right on index 3 gives 4 and Left on index 0 gives -1; both turn the
        // page instead.
        if (index >= 0 && index < _mentItemMax) {
            focusItem(index);
            sayItem();
        } else {
            // Lowers the menu but leaves `_menuType` alone, so the next page's menu takes over the
            // focus.
            slideOut(_menu, kMenuTrack);
            turnPage(key);
        }
    } else if (key == Key::Up) {
        setFocusState(Focus::Pages);
        SoundPlayer::playSelect();
    } else if (key == Key::Ok) {
        openItem();
    }
}

void MainScene::turnPage(Key key) {
    // Keeps the old page's menu from rising during the slide; `setMenu` starts the delay afresh
    // for the new page.
    _menuTimer.stop();
    if (key == Key::Left)
        _pageView->moveL(true);
    else
        _pageView->moveR(true);
    SoundPlayer::playSelect();
    // Has to follow the move, so that `isSliding` can already hold back the keys.
    updateKeys();
}

void MainScene::openItem() {
    // On `Learn` only the course item needs a course, on `Read` nothing does, and elsewhere every
    // item does. The pinyin table thus opens without one, while each game asks for it.
    const bool needsCourse = _curPage == Learn ? _menuIndex == Course : _curPage != Read;
    if (needsCourse && !courseIsReady())
        return;
    // On `Learn`, index 3 and above all lead to the courseware. `Read` and `Practise` open one
    // scene whichever item has the focus.
    if (_curPage == Learn && _menuIndex == Course)
        openCourse();
    else if (_curPage == Learn && _menuIndex == PinyinTable)
        make<PyTableScene>()->startScene();
    else if (_curPage == Read)
        make<DuyiDuScene>()->startScene();
    else if (_curPage == Learn && _menuIndex == CharacterFinder)
        make<FindfontPage>()->startScene();
    else if (_curPage == Learn && _menuIndex >= Courseware)
        make<TeachingDocScene>()->startScene();
    else if (_curPage == Practise)
        make<PracticeScene>()->startScene();
    else if (_curPage == Play)
        openGame(_menuIndex, wyxTestArr());
}

void MainScene::unload() {
    // Stopped first, so that the menu cannot rise while the pages are being unloaded.
    _menuTimer.stop();
    _pageView->unload();
    BaseScene::unload();
}
