#pragma once

#include "dataserver/entry/PyEntry.h"
#include "frame/ui/BaseScene.h"

/// The study page: one pinyin of a list at a time, with its picture, its description and the ways to its
/// writing, video, blending and rhyme. Its result is the pinyin that it showed last.
class PyScene : public BaseScene {
public:
    enum class Spot { Close, Write, Rhyme, Study, Next, Picture, Content, Help };

    PyScene(QStringList pyArray, int index) : _pyArray(std::move(pyArray)), _index(index) {}

    const QString& curPy() const { return _curPy; }

private:
    void load() override;
    void unload() override;
    void keyUpHandle(const KeyEvent& e) override;
    void onLongKeyHandle(const KeyEvent& e) override;

    void onLoaded(MovieClip* layout);
    void takePinyin();
    void drawPage();
    void showPicture(int frame);
    bool isWholeSyllable() const;
    MovieClip* clipAt(Spot spot) const;
    void focusOn(Spot spot);

    void activate();
    void showNext();
    void openVideo();
    void openRhyme();
    void playPinyin() const;
    void playDescription() const;

    QStringList _pyArray;
    int _index;
    QString _curPy;
    std::optional<PyEntry> _pyInfo;
    Ref<MovieClip> _page, _closeBtn;
    Spot _spot = Spot::Close;
};
