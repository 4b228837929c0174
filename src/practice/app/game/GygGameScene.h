#pragma once

#include "practice/app/game/GameWalk.h"
#include "practice/app/game/HeldArrows.h"
#include "practice/app/game/Ink.h"

#include <QSet>

/// The scratching game: the arrows move a coin that rubs the cover off a character, until most of it lies
/// free or OK reveals it.
class GygGameScene : public BaseScene {
public:
    explicit GygGameScene(Activity::List testArr, bool studyLesson = false)
        : _walk(*this, std::move(testArr), studyLesson) {}

    void keyHandle(const KeyEvent& e) override;
    void reviewFun() { _walk.review({this, &GygGameScene::showCharacter}); }

private:
    /// In the order of the layout's hints.
    enum class Phase { Covered, Scratching, Revealed };
    /// What the arrows work on, in the order in which they go round.
    enum class Spot { Coin, AutoButton, NextButton };

    void load() override;
    void unload() override;
    QString usageKey() const override;

    void onLayout(MovieClip* layout);
    void showCharacter();
    void nextCharacter();
    void enter(Phase phase);
    void onOk();
    void onArrowUp(Key key);
    void pointAt(Spot spot);

    void step();
    void moveCoin(QPoint step);
    void scratch();
    void stopScratchSound();
    void announceReveal();
    void reveal();

    GameWalk _walk;
    Phase _phase = Phase::Covered;
    Spot _spot = Spot::Coin;
    bool _keyActivity = false;
    bool _scratchSounds = false;
    HeldArrows _arrows;
    Timer _stepper, _toneLimit;

    QString _py;
    Ink _ink;
    /// Where the character's first pixel lies on the screen.
    QPointF _inkOrigin;
    /// Where the coin has been, so that no disc is drawn twice.
    QSet<QPoint> _scratched;

    QRectF _cardArea;
    QPointF _coinStart;
    Ref<Container> _card, _scratchMask;
    Ref<MovieClip> _autoBtn, _coin, _pointer;
};
