#pragma once

#include "dataserver/entry/ReadInfo.h"
#include "home/app/OldCourseScene.h"

/// The readings of an old-kind course's current reading lesson; OK plays them from the chosen one.
class ReaderScene : public CurrentLessonScene {
public:
    ReaderScene() : CurrentLessonScene(ReadLesson) {}

private:
    void load() override;
    void initGrids(const QString& hzStr) override;
    void choose(int index) override;

    QList<Ref<ReadInfo>> _readings;
};
