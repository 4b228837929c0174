#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextField.h"

/// A text with marks under its characters: a thin dark one where a character can be studied, and a thick red
/// one where the class has been taught it. Every redraw fits the height to the text.
class QvTextField : public Container {
public:
    QvTextField();

    const QString& text() const { return _mainTF->text(); }
    /// A null text changes nothing. Set `banduFlg` first.
    void setText(const QString& text);
    void setDefaultTextFormat(const TextFormat& format) { _mainTF->setFormat(format); }
    void setWordWrap(bool wrap) { _mainTF->setWordWrap(wrap); }
    void setMultiline(bool multiline) { setWordWrap(multiline); }
    void setMaxHeight(double height) { _maxHeight = height; }
    /// No redraw makes the field higher than this; the rest of the text is reached by scrolling.
    void scrollBeyond(double height);

    double width() const override { return _mainTF->width(); }
    double height() const override { return _mainTF->height(); }
    void setWidth(double width) override;
    void setHeight(double height) override { _mainTF->setHeight(height); }
    double textWidth() const { return _mainTF->textWidth(); }
    double textHeight() const { return _mainTF->textHeight(); }
    int numLines() const { return _mainTF->numLines(); }
    QString getLineText(int line) const { return _mainTF->lineText(line); }

    double scrollH() const { return _mainTF->scrollH(); }
    void setScrollH(double offset);
    int scrollV() const { return _mainTF->scrollV(); }
    void setScrollV(int line);
    int maxScrollV() const { return _mainTF->maxScrollV(); }

    TextField& getMainTF() const { return *_mainTF; }
    /// Redraws the marks.
    virtual void drawText();

    /// "1" at a position marks that character as one to study. Past its end the lexicon decides.
    QString banduFlg;
    /// A new text first sets the height to its own, up to the maximum.
    bool _autoHeight = false;
    bool _drawLineEnable = true;

protected:
    struct TextRect {
        QChar hz;
        /// In this container's units; none for a character that does not show.
        std::optional<QRectF> rect;
    };

    virtual void clearMarks();

    QString _curText;
    std::vector<TextRect> _textRects;

private:
    bool isStudyCharacter(qsizetype index) const;
    void underline(const QRectF& box, double share, double thickness, Rgb color);

    Ref<TextField> _mainTF;
    double _maxHeight = 0;
    double _heightLimit = std::numeric_limits<double>::infinity();
};
