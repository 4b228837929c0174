#pragma once

#include "frame/ui/BaseScene.h"

class GridView;
struct WeekInfo;

/// One week of a new-kind course: its lessons in a grid, under a bar with the way back, the week and the
/// course. Leaving the grid at either side steps to the neighbouring week.
class CourseMainScene : public BaseScene {
private:
    enum class Level { TopBar, Grid };
    enum BarItem { BackButton, TitleBar, CourseButton };

    void load() override;
    void unload() override;
    QString usageKey() const override { return "xyx2"; }
    void keyUpHandle(const KeyEvent& e) override;

    void onLayout(MovieClip* layout);
    void build();
    void initUI();
    void initLessonGrids();
    void setLevel(Level level);
    void updateFoucus();

    void topBarKey(Key key);
    void openLesson(int index);
    void reload();
    void showWeekSelectDialog();
    void exitWeekSelectDialog(const QVariant& result);
    void showCourseSelectDialog();
    void exitCourseSelectDialog(const QVariant& result);

    /// A copy, because the course may be replaced while its week is shown. Null without a week.
    std::shared_ptr<const WeekInfo> _weekInfo;
    Ref<GridView> _lessonGridView;
    Ref<MovieClip> _weekTitleBar, _backBtn, _courseBtn;
    Level _menuType = Level::Grid;
    int _menuIndex = TitleBar;
};
