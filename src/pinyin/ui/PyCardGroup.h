#pragma once

#include "dataserver/entry/PyExtraInfo.h"
#include "frame/ui/BaseUI.h"
#include "media/ui/ImageSprite.h"
#include "pinyin/utils/PyExtraDataUtil.h"
#include "platform/input/InputEvents.h"

/// The strip of tone cards of the blending study. A card spells out how its syllable is blended, says it
/// and its example word, and then turns over to the word's picture.
class PyCardGroup : public BaseUI {
public:
    static constexpr int MENU_SPACE = 24;
    static constexpr int ITEM_SPACE = 4;

    explicit PyCardGroup(int w = 0, int h = 0) : BaseUI(w, h) {}

    /// The card's face as markup: "b=a=bā" with the initial and the final in their colours.
    static QString spellingOf(const PyExtraInfo& info);

    void load(QList<PyExtraInfo> pyDatas);
    void unload();
    void dispose();

    bool focus() const { return _focus; }
    void setFocus(bool focus);
    std::optional<PyExtraInfo> getCurPyInfo() const;
    /// Takes key-ups while the strip has the focus.
    void onKeyHandle(const KeyEvent& e);
    /// Ends the sounds of the card that was played last, so that it does not turn over.
    void silence();

private:
    void addMarkers();
    void addCards();
    void drawFocus();
    void moveBy(int step);
    void activate();
    void playSounds();
    void playWord();
    /// Decodes the picture of the card being read, and scales it to the card, on the worker.
    void decodeAhead();
    /// Scales the picture as the card will show it, which a few rows of difference in shape would otherwise
    /// leave to the frame in which the card turns.
    void scaleAhead(Container& card, const Ref<Bitmap>& picture) const;
    void flip(Container* card);
    void swapFace(Container& card);
    double scaleOf(const Element* card) const;

    PyExtraDataUtil _archive;
    QList<PyExtraInfo> _pyDatas;
    std::vector<Ref<MovieClip>> _markers, _cards;
    Ref<Container> _box;
    Ref<ImageSprite> _picture;
    Ref<MovieClip> _wave;
    Bytes _imageData;
    /// The picture of the card being read, decoded at its size on the screen while the sounds play.
    Ref<Bitmap> _pictureAhead;
    double _cardWidth = 0;
    int _menuIndex = 0;
    bool _focus = false;
    bool _isPlaying = false;
    bool _isFliping = false;
};
