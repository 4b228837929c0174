#pragma once

#include "dataserver/entry/LessonInfo.h"
#include "frame/ui/BaseScene.h"

#include <optional>

class PagedGrid;

/// What the screens of an old-kind course share: a paged grid under a head with the way back and the names of
/// the course and the lesson. The focus is in the grid or on a button of the head.
class OldCourseScene : public BaseScene {
protected:
    void unload() override;

    void addHead();
    /// Replaces the grid and gives it the focus.
    void setGrid(PagedGrid* grid, double top);
    void focusGrid();
    void focusHead(MovieClip* button);
    /// Hands a key-up to the grid or the head.
    void routeKey(const KeyEvent& e);

    /// OK on an item of the grid.
    virtual void choose(int index) = 0;
    /// OK on the course button.
    virtual void showSelectLesson() {}

    Ref<MovieClip> _mainBg, _exitBtn;
    /// Null on a screen that has only the way back.
    Ref<MovieClip> _courseBtn;
    Ref<PagedGrid> _gridView;
    /// There is nothing in the grid, and the focus stays in the head.
    bool _bError = false;

private:
    enum class Level { Head, Grid };

    void headKey(Key key);
    MovieClip* rightButton() const { return _courseBtn ? _courseBtn : _exitBtn; }

    Level _menuType = Level::Grid;
};

/// The screen of the current lesson of one of the three lists. Menu, or the course button, changes the
/// lesson.
class CurrentLessonScene : public OldCourseScene {
public:
    /// Every key-up acts, also that of a long press.
    void keyHandle(const KeyEvent& e) override;

protected:
    explicit CurrentLessonScene(LessonType type) : _type(type) {}

    /// None without a current course, and for a course without lessons of this kind.
    std::optional<LessonInfo> currentLesson() const;
    /// Builds the screen, or without anything to show ends it with the toast.
    void initUI(bool hasContent, const QString& toastWithout);
    /// Reads the lesson's items and calls `setGrid`.
    virtual void initGrids(const QString& hzStr) = 0;
    /// Leaves the focus on the way back.
    void reportEmptyLesson(const QString& toast);
    void redrawGrid();

private:
    void showLesson();
    void showSelectLesson() override;
    void exitSelectLesson() { showLesson(); }

    LessonType _type;
};
