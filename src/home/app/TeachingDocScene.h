#pragma once

#include "frame/ui/BaseScene.h"

class GridView;
class TeachingDoc;

/// The teaching documents of the app root folder as a row of cards; OK opens one.
class TeachingDocScene : public BaseScene {
public:
    static constexpr auto DOC_ROOT = "teaching_docs";

private:
    void load() override;
    void unload() override;
    void keyUpHandle(const KeyEvent& e) override;

    void onLayout(MovieClip* layout);
    void focusCards();

    QList<Ref<TeachingDoc>> _teachingDocs;
    Ref<GridView> _teachingGridviews;
    Ref<MovieClip> _prevBtn;
};
