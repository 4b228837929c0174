#pragma once

#include "practice/app/game/GameWalk.h"
#include "practice/app/game/HeldArrows.h"

/// The torch game: a character hides in the dark. The class sets the size of the torch's beam, moves it
/// about, and lights up the whole screen with OK.
class ZyzGameScene : public BaseScene {
public:
    explicit ZyzGameScene(Activity::List testArr, bool studyLesson = false)
        : _walk(*this, std::move(testArr), studyLesson) {}

    void keyHandle(const KeyEvent& e) override;
    void reviewFun() { _walk.review({this, &ZyzGameScene::showCharacter}); }

private:
    /// In the order of the layout's hints.
    enum class Phase { Size, Search, Finished };

    void load() override;
    void unload() override;
    QString usageKey() const override;

    void onLayout(MovieClip* layout);
    void showCharacter();
    void enter(Phase phase);
    void onOk();
    void onSizeKey(const KeyEvent& e);
    void step();
    void setKnob(double depth);
    void startSearch();
    void reveal();
    void prepareNext();

    GameWalk _walk;
    Phase _phase = Phase::Size;
    bool _keyActivity = false;
    HeldArrows _arrows;
    Timer _stepper;

    QString _py;
    double _knobTop = 0;
    int _radius = 0;
    Ref<Container> _sheet, _window;
    /// The next character, hidden on the sheet with its bitmap painted ahead.
    Ref<TextField> _next;
    Ref<MovieClip> _light, _knob, _pointer;
};
