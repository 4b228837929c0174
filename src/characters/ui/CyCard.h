#pragma once

#include "dataserver/entry/CyInfo.h"
#include "frame/ui/BaseUI.h"
#include "platform/io/Files.h"

class ImageSprite;

/// A card with a word and its pinyin on the front and the word's picture on the back. Its origin is its
/// centre.
class CyCard : public BaseUI {
public:
    CyCard(int w, int h);

    void load(const CyInfo& word);
    /// The picture is loaded when the card first gets the focus, unless `loadPicture` came first.
    void setFocus(bool focus);
    /// Loads the picture ahead, so that the frame in which the focus comes need not decode it. False when
    /// there is nothing left to load.
    bool loadPicture();
    bool hasPicture() const;
    /// Gives up a reading and goes back to the front.
    void reset();
    void flip();
    /// Reads the word aloud and then turns the card.
    void playCySound();

    bool isFore() const { return _isFore; }
    bool isFliping() const { return _isFliping; }

private:
    void onDraw() override;
    void setCardImage();
    void showWave(bool shown);
    void readAloud(QByteArrayList sounds);
    void showOtherSide();
    void open();

    std::optional<CyInfo> _word;
    QStringList _syllables;
    Bytes _recording;
    /// Everything that turns; the card's own scale belongs to its strip.
    Ref<Container> _face;
    Ref<Element> _front;
    Ref<ImageSprite> _picture;
    Ref<MovieClip> _wave;
    bool _isFore = true;
    bool _isFliping = false;
    /// A picture is on its way, or has come.
    bool _pictureAsked = false;
};
