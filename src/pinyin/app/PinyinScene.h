#pragma once

#include "home/app/OldCourseScene.h"

/// The syllables of an old-kind course's current pinyin lesson; OK opens a syllable's study page.
class PinyinScene : public CurrentLessonScene {
public:
    PinyinScene() : CurrentLessonScene(PinyinLesson) {}

private:
    void load() override;
    void initGrids(const QString& hzStr) override;
    void choose(int index) override;

    QStringList _pyArray;
};
