#pragma once

#include "frame/ui/BaseUI.h"
#include "media/inter/ITextShowUI.h"
#include "media/ui/QvTextField.h"

/// What the views of the text-show modes share: a logical size by which they are centred, and the pale box
/// that keeps their text readable over any picture. A view with one field of large text keeps a second,
/// hidden one, into which the next line is put and painted ahead while the current one shows.
class TextShowUI : public BaseUI, public ITextShowUI {
public:
    using BaseUI::BaseUI;

    double width() const override { return _width; }
    double height() const override { return _height; }

protected:
    static constexpr Rgb kBorderColor = 0xE99100;

    void drawBox(const QRectF& box, double corner);

    /// Adds the field that shows the text and its hidden twin; `make` gives each its format.
    void addFields(const std::function<Ref<QvTextField>()>& make);
    /// Shows `text`: by showing the twin instead when it holds that text already.
    void showText(const QString& text);
    /// Puts `text` into the hidden twin and paints it there.
    void prepareText(const QString& text);
    /// Puts a text into a field; the views that also size the field to its text do that here.
    virtual void fill(QvTextField& field, const QString& text) { field.setText(text); }

    /// Never null, which a marked text field would ignore.
    static QString orEmpty(const QString& text) { return text.isNull() ? "" : text; }

    Ref<QvTextField> _field;

private:
    Ref<QvTextField> _spare;
    std::optional<std::pair<QRectF, double>> _box;
};
