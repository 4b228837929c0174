#pragma once

#include "frame/ui/GridSprite.h"
#include "platform/text/TextField.h"

/// A box with one centred text.
class CharView : public GridSprite {
public:
    /// The height comes first. A width of 0 makes a square, and a corner of -1 is a fifth of the height.
    explicit CharView(int h, int w = 0, int ellipse = -1, bool bBg = true);

    /// `type` 0 is the character font, 1 the pinyin font, any other the device font. A `textSize` of 0 is
    /// four fifths of the height.
    virtual void load(const QString& text, int type = 0, int textSize = 0, Rgb charCol = 0);
    virtual void setText(const QString& hz);
    virtual QString getText() const { return _char; }
    void unload() override;

protected:
    Ref<TextField> _hztf = make<TextField>();
    QString _char;
    int _textSize = 0;
};

/// A character tile with a border, underlined in red once its character has been taught.
class HzGrid2 : public CharView {
public:
    explicit HzGrid2(int h, int w = 0, int ellipse = -1, bool bBg = true);

    void setStudyed(bool studyed);
    void drawBg() override;

private:
    bool _studyed = false;
};
