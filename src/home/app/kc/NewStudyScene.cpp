/*
 * Shows one lesson as five tabs with a page under each, and slides between the pages. The focus
 * has three levels, the corner buttons, the tabs and the page, and _menuType decides which of them
 * gets a key. A page reports Left, Right and Up at its edges as events, which come back here as a
 * change of tab or level. The constructor must set the open lesson before onLayout builds the
 * pages, because most of them read it while they are constructed.
 */
#include "home/app/kc/NewStudyScene.h"

#include "dataserver/entry/CourseInfo.h"
#include "frame/base/HzGridViewEvent.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "home/app/TeachingDocScene.h"
#include "home/app/kc/page/CyPage.h"
#include "home/app/kc/page/HdPage.h"
#include "home/app/kc/page/HzPage.h"
#include "home/app/kc/page/PyPage.h"
#include "home/app/kc/page/YdPage.h"
#include "platform/display/Tween.h"

namespace {

constexpr double kSlideSeconds = 0.4;

// The values are indexes into PAGE_CLASS, so the two orders must agree: Characters is 2, and entry
// 2 makes the HzPage. The fifth tab has no name here because no lesson type starts on it.
enum Tab { Readings, Words, Characters, Pinyin };

// Gives all page classes one function signature, so that their makers fit in a constant table.
template <class Page>
Ref<BasePage> makePage(int width, int height) {
    return make<Page>(width, height);
}

struct PageClass {
    const char* tabName;
    Ref<BasePage> (*make)(int width, int height);
};

constexpr PageClass PAGE_CLASS[] = {
    {"item_yd", makePage<YdPage>}, {"item_cy", makePage<CyPage>}, {"item_hz", makePage<HzPage>},
    {"item_py", makePage<PyPage>}, {"item_hd", makePage<HdPage>},
};

Tab ownTabOf(const NewLessonInfo& lesson) {
    switch (lesson._type) {
    case HzLesson: return Characters;
    case ReadLesson: return Readings;
    case PinyinLesson: return Pinyin;
    default: return Words;
    }
}

} // namespace

// The lesson must not be null, as onLayout reads its name and type unchecked.
NewStudyScene::NewStudyScene(std::shared_ptr<NewLessonInfo> lesson) : _lesson(std::move(lesson)) {
    if (const auto course = CourseInfo::getCurCourse())
        course->_curNewLessonInfo = _lesson;
}

void NewStudyScene::load() {
    BaseScene::load();
    loadSwf("data/swf_ui/new_study_scene.swf", {this, &NewStudyScene::onLayout});
}

void NewStudyScene::onLayout(MovieClip* layout) {
    addUI(layout);
    _backBtn = addCornerButton("ExitBtn", Align::Left);
    _dirButton = addCornerButton("DirBtn", Align::Right);
    setTextField(layout, "tf_title", _lesson->_name);
    for (int index = 0; index < kTabCount; ++index)
        _tabs[index] = getMovieClip(layout, PAGE_CLASS[index].tabName);
    buildPages();
    markOwnTab(ownTabOf(*_lesson));
    selectTab(ownTabOf(*_lesson));
}

// Makes all five pages at once, hidden. The listeners read _menuIndex when the event comes, so
// they step from the tab that is open then.
void NewStudyScene::buildPages() {
    for (int index = 0; index < kTabCount; ++index) {
        const auto page = _pages[index] = PAGE_CLASS[index].make(_width, _height - PAGE_TOP);
        page->addEventListener(HzGridViewEvent::GRIDVIEW_TOLEFT, this, [this] { selectTab(_menuIndex - 1); });
        page->addEventListener(HzGridViewEvent::GRIDVIEW_TORIGHT, this,
                               [this] { selectTab(_menuIndex + 1); });
        page->addEventListener(HzGridViewEvent::GRIDVIEW_TOTOP, this,
                               [this] { setMenuType(TYPE_FOCUS_ITEM); });
        page->hide();
        addUI(page, 0, PAGE_TOP);
    }
}

void NewStudyScene::markOwnTab(int index) {
    const auto tag = MovieClip::fromLibrary("HgTag");
    // Puts the tag on the tab's upper right corner, 8 past its right edge and 24 down into it. For
    // a tab at x 100 that is 200 wide, a tag of width 50 lands at x 258 and ends at 308.
    if (const MovieClip* tab = _tabs[index]; tab && tag)
        addUI(tag, tab->x() + tab->width() - tag->width() + 8, tab->y() - tag->height() + 24);
}

void NewStudyScene::selectTab(int index) {
    // Stepping left from tab 0 asks for -1 and right from tab 4 for 5, and both are brought back
    // into 0 to 4.
    setMenuIndex(IndexUtil::getIndexLoop(0, index, kTabCount - 1));
    setPage(_menuIndex);
}

void NewStudyScene::setMenuIndex(int index) {
    _menuIndex = index;
    updateFocus();
}

void NewStudyScene::setPage(int index) {
    if (index == _pageIndex)
        return;
    // A higher index comes in from the right. Going from tab 1 to 2, the old page moves to -_width
    // while the new one starts at _width and ends at 0.
    const double entrance = index > _pageIndex ? _width : -_width;
    _pageIndex = index;
    Tween::to(_curPage, kSlideSeconds, {.x = -entrance});
    _curPage = _pages[index];
    _curPage->show(this);
    _curPage->setX(entrance);
    Tween::to(_curPage, kSlideSeconds, {.x = 0}, {this, [this] {
                                                      // The old page stays visible until the slide ends,
                                                      // and only then is everything but the current page
                                                      // hidden.
                                                      for (const auto& page : _pages) {
                                                          if (page != _curPage)
                                                              page->hide();
                                                      }
                                                  }});
    // updateFocus ran while _curPage was still the old page, so the new one has to be told here.
    _curPage->setFocus(_menuType == TYPE_FOCUS_PAGE);
}

void NewStudyScene::setMenuType(Level level) {
    if (std::exchange(_menuType, level) != level)
        updateFocus();
}

void NewStudyScene::updateFocus() {
    clearFocus({_backBtn, _dirButton});
    if (_menuType == TYPE_FOCUS_BTN)
        setFocus(_menuBtnIndex == 0 ? _backBtn : _dirButton);
    for (int index = 0; index < kTabCount; ++index)
        setItemFocus(index);
    if (_curPage)
        _curPage->setFocus(_menuType == TYPE_FOCUS_PAGE);
}

void NewStudyScene::setItemFocus(int index) {
    MovieClip* tab = _tabs[index];
    if (!tab)
        return;
    // The open tab keeps its name on frame 2 even when the focus is elsewhere. The tab itself goes
    // to frame 2 only while the tab row has the keys.
    const bool current = index == _menuIndex;
    tab->gotoAndStop(current && _menuType == TYPE_FOCUS_ITEM ? 2 : 1);
    setMovieClipFrame(tab, "tf_name", current ? 2 : 1);
    if (MovieClip* action = setMovieClipFrame(tab, "action", 1); action && current)
        action->play();
}

void NewStudyScene::keyUpHandle(const KeyEvent& e) {
    BaseScene::keyUpHandle(e);
    // Keys are dropped while the current page slides, so a second change of tab can't start from a
    // key in the middle of one.
    if (hasEnded() || !_curPage || Tween::running(_curPage))
        return;
    if (_menuType == TYPE_FOCUS_PAGE)
        _curPage->keyHandle(e);
    else if (_menuType == TYPE_FOCUS_ITEM ? tabKey(e.keyCode) : headKey(e.keyCode))
        SoundPlayer::playSelect();
}

bool NewStudyScene::headKey(Key key) {
    switch (key) {
    case Key::Left:
    case Key::Right:
        _menuBtnIndex = 1 - _menuBtnIndex;
        updateFocus();
        return true;
    case Key::Down: setMenuType(TYPE_FOCUS_ITEM); return true;
    case Key::Ok:
        if (_menuBtnIndex == 0)
            endScene();
        else
            make<TeachingDocScene>()->startScene();
        // Ok leaves the focus where it is, so the caller plays no select sound.
        return false;
    default: return false;
    }
}

bool NewStudyScene::tabKey(Key key) {
    switch (key) {
    case Key::Left: selectTab(_menuIndex - 1); return true;
    case Key::Right: selectTab(_menuIndex + 1); return true;
    case Key::Up: setMenuType(TYPE_FOCUS_BTN); return true;
    case Key::Down:
    case Key::Ok: setMenuType(TYPE_FOCUS_PAGE); return true;
    default: return false;
    }
}

void NewStudyScene::unload() {
    FocusUtil::removeFocus();
    for (const auto& page : _pages) {
        // The entries are null if the scene is left before the layout has arrived.
        if (page)
            page->dispose();
    }
    BaseScene::unload();
}
