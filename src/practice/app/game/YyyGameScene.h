#pragma once

#include "practice/app/EffectClip.h"
#include "practice/app/game/AnswerCards.h"
#include "practice/app/game/GameWalk.h"

namespace HzModel {
struct HzTest;
}

/// The word game: a machine is shaken and shows a word of two characters with one of them blank, and the
/// class picks the card that completes it.
class YyyGameScene : public BaseScene {
public:
    struct Question {
        QString right;
        /// The word's other character.
        QString partner;
        /// 0 or 1.
        int blankSlot = 0;
        QStringList candidates;
    };

    explicit YyyGameScene(Activity::List testArr, bool studyLesson = false)
        : _walk(*this, std::move(testArr), studyLesson) {}

    /// None for a test without a word of two characters that holds the character, or without three
    /// distractors.
    static std::optional<Question> questionOf(const HzModel::HzTest& test);

    void keyHandle(const KeyEvent& e) override;
    void reviewFun() { _walk.review({this, &YyyGameScene::nextQuestion}); }

private:
    /// In the order of the layout's hints.
    enum class Phase { Ready, Selecting, Finished };

    void load() override;
    void unload() override;
    QString usageKey() const override;

    void onLayout(MovieClip* layout);
    void nextQuestion();
    void prepareQuestion();
    void enter(Phase phase);
    void onOk();
    void step();
    void showWord();
    void fillSlot(int slot, const QString& character);
    void celebrate();

    GameWalk _walk;
    Question _question;
    Phase _phase = Phase::Ready;
    bool _keyActivity = false;
    Timer _stepper, _successDelay;

    Ref<MovieClip> _machine, _shakeBtn, _word, _boll;
    std::array<Ref<MovieClip>, 2> _slots;
    std::vector<Ref<Element>> _wordTexts;
    Ref<AnswerCards> _cards;
    EffectClip _success{"Sucess"};
};
