#pragma once

#include "home/app/OldCourseScene.h"

/// The characters of an old-kind course's current character lesson; OK opens a character's card.
class StudyScene : public CurrentLessonScene {
public:
    StudyScene() : CurrentLessonScene(HzLesson) {}

private:
    void load() override;
    void initGrids(const QString& hzStr) override;
    void choose(int index) override;

    QStringList _hzArray;
};
