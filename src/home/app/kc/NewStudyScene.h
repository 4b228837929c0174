#pragma once

#include "frame/ui/BaseScene.h"

class BasePage;
struct NewLessonInfo;

/// One lesson of a new-kind course: five tabs, whose pages hold its readings, words, characters, pinyin and
/// activities.
class NewStudyScene : public BaseScene {
public:
    /// Makes the lesson the current course's open one, which the pages read.
    explicit NewStudyScene(std::shared_ptr<NewLessonInfo> lesson);

private:
    enum Level { TYPE_FOCUS_BTN, TYPE_FOCUS_ITEM, TYPE_FOCUS_PAGE };
    static constexpr int PAGE_TOP = 140;
    static constexpr int kTabCount = 5;

    void load() override;
    void unload() override;
    void keyUpHandle(const KeyEvent& e) override;

    void onLayout(MovieClip* layout);
    void buildPages();
    void markOwnTab(int index);

    void selectTab(int index);
    void setMenuIndex(int index);
    void setPage(int index);
    void setMenuType(Level level);
    void updateFocus();
    void setItemFocus(int index);

    /// Both tell whether the key moved the focus.
    bool headKey(Key key);
    bool tabKey(Key key);

    std::shared_ptr<NewLessonInfo> _lesson;
    std::array<Ref<BasePage>, kTabCount> _pages;
    std::array<Ref<MovieClip>, kTabCount> _tabs;
    Ref<BasePage> _curPage;
    int _pageIndex = -1;
    Level _menuType = TYPE_FOCUS_PAGE;
    int _menuIndex = 0;
    /// 0 the back button, 1 the folder button.
    int _menuBtnIndex = 1;
    Ref<MovieClip> _backBtn, _dirButton;
};
