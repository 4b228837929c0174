#pragma once

#include "frame/ui/BaseUI.h"
#include "media/inter/ITextShowUI.h"
#include "media/ui/QvTextField.h"

/// What the views of the text-show modes share: a logical size by which they are centred, and the pale box
/// that keeps their text readable over any picture.
class TextShowUI : public BaseUI, public ITextShowUI {
public:
    using BaseUI::BaseUI;

    double width() const override { return _width; }
    double height() const override { return _height; }

protected:
    static constexpr Rgb kBorderColor = 0xE99100;

    void drawBox(const QRectF& box, double corner) {
        drawing().clear();
        drawing().fillRoundRect(box, corner, 0xFFFFFF, 0.8);
        drawing().strokeRoundRect(box, corner, 6, kBorderColor);
    }

    /// Never null, which a marked text field would ignore.
    static QString orEmpty(const QString& text) { return text.isNull() ? "" : text; }
};
