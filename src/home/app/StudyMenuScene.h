#pragma once

#include "frame/ui/BaseScene.h"

/// The front door of an old-kind course: its characters, readings and pinyin, the course chooser and the
/// courseware.
class StudyMenuScene : public BaseScene {
public:
    enum class Spot { Exit, Course, Characters, Reading, Pinyin, Folder };

    /// Every key-up acts, also that of a long press.
    void keyHandle(const KeyEvent& e) override;

private:
    void load() override;
    void unload() override;
    QString usageKey() const override { return "xyx1"; }

    void onLayout(MovieClip* layout);
    void focus(Spot spot);
    void open();
    void exitCourseSelectDialog(const QVariant& result);

    Ref<MovieClip> _exitBtn, _courseBtn, _hzStudy, _hzRead, _hzPy, _hzPPT;
    Spot _spot = Spot::Characters;
};
