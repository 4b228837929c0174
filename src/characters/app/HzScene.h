#pragma once

#include "dataserver/entry/HzInfo.h"
#include "frame/ui/BaseScene.h"

class ImageSprite;

/// The character card: pinyin, character, picture, word and sentence of one character of a list. Every
/// character that it shows is recorded as studied.
class HzScene : public BaseScene {
public:
    /// Where the hand can stand.
    enum class Spot { Previous, Next, Pinyin, Character, Sentence, Strokes };

    HzScene(QStringList hzArray, int index) : _hzArray(std::move(hzArray)), _index(index) {}

    void resume() override;

private:
    void load() override;
    void unload() override;
    void loadError() override {}
    void keyUpHandle(const KeyEvent& e) override;
    void onLongKeyHandle(const KeyEvent& e) override;

    void loadPack(Action loaded, Action failed);
    void loadFirst();
    void downloadPack();
    void step(int distance);
    void setBusy(bool busy);
    void giveUp(const QString& message = {});

    void buildCard(MovieClip* layout);
    void fillCard();
    void showPicture();

    MovieClip* clipAt(Spot spot) const;
    void moveHand(Spot spot);
    void activate();
    void turnTo(int side);
    void onMovieEnded();

    QStringList _hzArray;
    int _index;
    Ref<HzInfo> _hzInfo;
    bool _busy = false;
    bool _downloaded = false;
    Spot _spot = Spot::Character;

    Ref<MovieClip> _prvBtn;
    Ref<TextField> _pyTF, _hzTF, _ciTF, _jzTF;
    Ref<ImageSprite> _picture;
};
