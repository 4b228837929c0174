#pragma once

#include "home/app/OldCourseScene.h"

/// The lesson picker of an old-kind course: it makes another lesson of one list current. The result is that
/// lesson's index, or null.
class LessonScene : public OldCourseScene {
public:
    /// `type` is a `LessonType`.
    explicit LessonScene(int type) : _type(type) {}

private:
    void load() override;
    void keyUpHandle(const KeyEvent& e) override;
    void choose(int index) override;

    void initDatas();
    void initUI();

    int _type;
    QList<LessonInfo> _lessonArray;
    int _curIndex = 0;
};
