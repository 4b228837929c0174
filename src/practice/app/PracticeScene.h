#pragma once

#include "dataserver/entry/HzInfo.h"
#include "media/ui/ImageSprite.h"
#include "practice/app/Activity.h"

/// The flash cards: each character first as its picture, which fades into the character, and then in its
/// sentence.
class PracticeScene : public BaseScene {
public:
    /// With a lesson's characters it goes round them; without, it reviews what the course has studied,
    /// today's characters first.
    explicit PracticeScene(const std::optional<QString>& hzs = {});

    void keyHandle(const KeyEvent& e) override;
    /// Asks whether to go on with the card that the walk has reached.
    void reviewFun(const QString& prompt);

private:
    enum class Face { Picture, Sentence };

    void load() override;
    void unload() override;
    QString usageKey() const override;

    void onLayout(MovieClip* layout);
    void next();
    void previous();
    void walkOn();

    void loadCard();
    /// Reads the card that the walk reaches next and decodes its picture while this one rests, each in a
    /// frame of its own, so that the step to it only turns the card.
    void prepareNext();
    void decodeNext();
    void dropNext();
    void skipCard();
    void onPackLoaded();
    void releasePack();

    void playFaceSound() const;
    void showFace();
    void changeCard();
    void turn();
    void startFade();
    void fade();

    bool _studyLesson;
    Activity::List _list;
    /// The walk goes from the last element to the first.
    qsizetype _index = 0;
    /// How many elements at the end of the list are today's, until the prompt that follows them has shown.
    qsizetype _todayCount = 0;
    qsizetype _skippedInARow = 0;
    Face _face = Face::Picture;
    bool _firstCard = true;
    bool _keyActivity = false;

    Ref<HzInfo> _info;
    Ref<ImageSprite> _picture;
    /// The card that the walk reaches next, with its pack and picture once they are ready.
    struct Next {
        qsizetype index = -1;
        Ref<HzInfo> info;
        Ref<ImageSprite> picture;
    } _next;
    Timer _preparing;
    Ref<MovieClip> _card;
    Ref<Container> _content;
    /// The wait, turn or fade under way, and how many frames it has run.
    Timer _motion;
    int _motionFrame = 0;
};
