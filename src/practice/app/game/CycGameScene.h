#pragma once

#include "practice/app/EffectClip.h"
#include "practice/app/game/AnswerCards.h"
#include "practice/app/game/GameWalk.h"
#include "practice/app/game/Ink.h"

/// The guessing game: a character lies behind a mosaic that sharpens as nine seconds run out. The class
/// stops the clock and picks the character from four cards.
class CycGameScene : public BaseScene {
public:
    explicit CycGameScene(Activity::List testArr, bool studyLesson = false)
        : _walk(*this, std::move(testArr), studyLesson) {}

    /// The characters of `count` cards: `hz` on one, and others of the list or filler characters on the rest.
    static QStringList optionsFor(const QString& hz, const Activity::List& list, int count);

    void keyHandle(const KeyEvent& e) override;
    void reviewFun() { _walk.review({this, &CycGameScene::nextQuestion}); }

private:
    /// In the order of the layout's hints.
    enum class Phase { Ready, Running, Choosing, Finished };

    void load() override;
    void unload() override;
    QString usageKey() const override;

    void onLayout(MovieClip* layout);
    void nextQuestion();
    void enter(Phase phase);
    void onOk();
    void movePointer(int step);

    void startCountdown();
    void runClock();
    void pauseClock();
    void tick();
    void showCountdown(int seconds);
    void finish(EffectClip& effect);

    void drawMosaic(int blockSize);
    void showPicture(Bitmap* picture);

    GameWalk _walk;
    Phase _phase = Phase::Ready;
    bool _keyActivity = false;
    int _countdown = 0;
    int _blockSize = 0;
    Timer _clock;

    Ref<Bitmap> _character, _mosaic, _shown;
    Ink _ink;
    Ref<MovieClip> _holder, _seconds, _stopBtn;
    Ref<TextField> _countdownText;
    Ref<AnswerCards> _cards;
    EffectClip _success{"Sucess"}, _fail{"Fail"}, _threeTwoOne{"Dao321"};
};
