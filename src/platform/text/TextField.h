#pragma once

#include "platform/display/Artwork.h"
#include "platform/display/Element.h"
#include "platform/text/TextFormat.h"

#include <QString>

struct TextLayout;

/// A stretch of a field's text that looks different from the rest.
struct TextRun {
    int start = 0;
    int length = 0;
    std::optional<Rgb> color;
    bool underline = false;

    bool operator==(const TextRun&) const = default;
};

/// What may be typed into an input field.
struct InputRules {
    /// 0 for no limit.
    int maxLength = 0;
    /// Characters and ranges, such as "0-9a-zA-Z"; empty allows everything, Chinese included.
    QString allowed;
    bool masked = false;
};

/// A box of text. Its text is never read as markup. The text keeps `kGutter` from the edges, so a box
/// of `textWidth() + 4` by `textHeight() + 4` fits it. Width and height resize the box and scale nothing.
class TextField : public Element, private Artwork {
public:
    static constexpr double kGutter = 2;
    /// A line of any font is this many times the text size high.
    static constexpr double kLineHeight = 1.16;
    /// Dispatched when the user has changed the text of an input field.
    static constexpr EventType<Event> CHANGE{"change"};

    explicit TextField(const TextFormat& format = {}, const QString& text = {});
    ~TextField() override;

    const QString& text() const { return _text; }
    /// Also drops the runs.
    void setText(const QString& text);
    void setRuns(std::vector<TextRun> runs);
    /// Text with `<font color="#RRGGBB">`, `<u>` and `<br>`. Only for markup that the player made itself.
    void setMarkup(const QString& markup);

    const TextFormat& format() const { return _format; }
    /// Applies to the whole text, present and future.
    void setFormat(const TextFormat& format);
    void setColor(Rgb color);

    bool wordWrap() const { return _wordWrap; }
    /// Breaks lines at the box's width by the rules of Chinese typesetting. A line feed always breaks.
    void setWordWrap(bool wrap);
    Overflow overflow() const { return _overflow; }
    void setOverflow(Overflow overflow);
    /// Centres the lines in the height of the box.
    void setCenteredVertically(bool centered);
    bool centeredVertically() const { return _centeredVertically; }

    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// Lines count from 0. The line break is not part of the text.
    QString lineText(int line) const;
    /// Where a character shows now, scrolling included, in the field's own units; none for a line break
    /// and for a character outside the visible lines or wholly scrolled out.
    std::optional<QRectF> characterBox(int index) const;
    /// The box of every character of the text, as `characterBox` gives it, in one pass.
    std::vector<std::optional<QRectF>> characterBoxes() const;

    double scrollH() const { return _scrollH; }
    void setScrollH(double offset);
    double maxScrollH() const;
    /// The first visible line, counted from 1.
    int scrollV() const { return _scrollV; }
    void setScrollV(int line);
    int maxScrollV() const;

    /// Makes this an input field; `Keypad::focus` then lets the user type into it.
    void setInput(const InputRules& rules);
    const std::optional<InputRules>& input() const { return _input; }
    /// Shows the caret after the text and keeps it in view; the keypad does this for the focused field.
    void setCaretShown(bool shown);

    QRectF bounds() const override { return {QPointF(), _size}; }
    const Artwork* artwork() const override;
    QString shownText() const override;

private:
    class Look;

    QRectF extent() const override;
    void paint(QPainter& painter) const override;

    template <class T>
    void reshape(T& property, const T& value);
    void repaint();
    const TextLayout& layout() const;
    int firstLine() const;
    int endLine() const;
    /// The top left corner of a line, scrolling included.
    QPointF lineOrigin(int line) const;
    QRectF caret() const;
    TextRun lookAt(int index) const;
    void paintLine(QPainter& painter, int line) const;

    QString _text;
    std::vector<TextRun> _runs;
    TextFormat _format;
    QSizeF _size{100, 100};
    bool _wordWrap = false;
    bool _centeredVertically = false;
    Overflow _overflow = Overflow::Clip;
    double _scrollH = 0;
    int _scrollV = 1;
    std::optional<InputRules> _input;
    bool _caretShown = false;
    /// Made when it is first needed after a change.
    mutable std::unique_ptr<TextLayout> _layout;
    /// The text in each colour it has lately been shown in since anything else changed, newest last, so
    /// that a label that goes back to a colour finds its bitmap kept.
    mutable std::vector<std::unique_ptr<Look>> _looks;
};
