/*
 * Lays out, scrolls and paints a box of text, and tells where its characters show. Changes to the
 * text or its shape drop the cached layout and the looks, and the layout is made again when
 * something next asks for it. Measuring, character boxes and painting share that layout and the
 * same line origins, so they agree on every position. The renderer gets a look for the present
 * colour, which calls back into the field to paint.
 */
#include "platform/text/TextField.h"

#include "platform/text/TextLayout.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr QChar kMask{u'•'};
// As shares of the text size.
constexpr double kCaretWidth = 0.06;
// Measured from the baseline down to the top edge of the underline.
constexpr double kUnderlineDrop = 0.15;
constexpr double kUnderlineThickness = 0.05;
/// Colours whose looks a field keeps.
constexpr size_t kMostLooks = 3;

// The ampersand comes last, so that "&amp;lt;" gives the text "&lt;" and is not unescaped twice.
QString unescaped(QString text) {
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

/// From a glyph's units to the field's.
QTransform placing(const TextLayout& layout, QPointF lineOrigin, const TextLayout::Character& character) {
    // A glyph's origin lies on the baseline, so the baseline is added to the line's top. At text
    // size 20 the scale is 0.02, and a point 500 units along lands 10 to the right of the
    // character's left edge.
    const double scale = layout.format.size / Glyphs::kSize;
    return {scale, 0, 0, scale, lineOrigin.x() + character.x, lineOrigin.y() + layout.baseline()};
}

} // namespace

/// The field as it looks in one colour: a label that is faded, chosen and plain in turn keeps a bitmap of
/// each look rather than painting its characters again at every change. It paints whatever the field shows
/// and is only painted while it is the field's artwork.
class TextField::Look : public Artwork {
public:
    Look(const TextField& field, Rgb color) : _field(field), _color(color) {}

    Rgb color() const { return _color; }
    QRectF extent() const override { return _field.extent(); }
    void paint(QPainter& painter) const override { _field.paint(painter); }

private:
    // The field owns its looks, so this reference cannot outlive it.
    const TextField& _field;
    // Serves only to find the look again; painting takes the field's present colour, which is the
    // same while this look is current.
    Rgb _color;
};

TextField::TextField(const TextFormat& format, const QString& text) : _text(text), _format(format) {}

// Defined here because the owning pointers need the complete `TextLayout` and `Look`, which the
// header only declares.
TextField::~TextField() = default;

// For properties the layout depends on or that change the picture as a whole. An equal value
// returns early and keeps the layout and the looks.
template <class T>
void TextField::reshape(T& property, const T& value) {
    if (property == value)
        return;
    property = value;
    _layout.reset();
    repaint();
}

// Drops the looks of all colours, since each stands for the old contents. It keeps the layout, so
// a caller that changes what the layout is made from must reset that first.
void TextField::repaint() {
    revise();
    _looks.clear();
    contentChanged();
}

// The reference holds only until the next change that resets the layout.
const TextLayout& TextField::layout() const {
    if (!_layout)
        _layout =
            std::make_unique<TextLayout>(TextLayout::fit(shownText(), _format, _size, _wordWrap, _overflow));
    return *_layout;
}

void TextField::setText(const QString& text) {
    // Comes before the comparison, so setting the same text again still drops the runs.
    setRuns({});
    if (text == _text)
        return;
    reshape(_text, text);
    // Follows `reshape`, because the furthest scroll has to be measured on the new text. With a
    // caret the end is shown, otherwise the start.
    _scrollH = _caretShown ? maxScrollH() : 0;
    _scrollV = 1;
}

void TextField::setRuns(std::vector<TextRun> runs) {
    if (runs == _runs)
        return;
    // Runs change only colour and underline, never widths, so the layout stays.
    _runs = std::move(runs);
    repaint();
}

void TextField::setMarkup(const QString& markup) {
    // Matches a tag, a stretch of plain text or a lone "<". Only a tag fills the second group, so
    // "< 3" stays text.
    static const QRegularExpression kPiece(R"(<(/?)(\w+)([^>]*)>|<?[^<]+|<)");
    static const QRegularExpression kColor("#([0-9a-fA-F]{6})");
    QString text;
    std::vector<TextRun> runs;
    // A stack of the looks of the open tags, over a plain one at the bottom. "a<u>b</u>" gives the
    // text "ab" with a plain run at 0 and an underlined run at 1, each of length 1.
    std::vector<TextRun> open(1);
    for (const auto& piece : kPiece.globalMatch(markup)) {
        const QString tag = piece.captured(2).toLower();
        TextRun look = open.back();
        if (tag.isEmpty()) {
            look.start = static_cast<int>(text.size());
            text += unescaped(piece.captured());
            // Measured after unescaping, so that runs count the characters of the final text;
            // "&lt;" counts as one.
            look.length = static_cast<int>(text.size()) - look.start;
            runs.push_back(look);
        } else if (tag == "br") {
            text += '\n';
        } else if (piece.capturedLength(1) == 0) {
            if (const auto color = kColor.match(piece.captured(3)); color.hasMatch())
                look.color = color.captured(1).toUInt(nullptr, 16);
            look.underline |= tag == "u";
            // Tags inside inherit this colour and underline unless they set their own.
            open.push_back(look);
        } else if (open.size() > 1) {
            // Closes the innermost tag whatever its name. The bottom entry is never removed, so a
            // stray closing tag does nothing.
            open.pop_back();
        }
    }
    // The text goes first because `setText` drops the runs. With an unchanged text it is skipped,
    // so the same markup again repaints nothing.
    if (text != _text)
        setText(text);
    setRuns(std::move(runs));
}

void TextField::setFormat(const TextFormat& format) {
    reshape(_format, format);
}

void TextField::setColor(Rgb color) {
    // Only the look changes, which the renderer sees by its identity.
    if (std::exchange(_format.color, color) != color)
        contentChanged();
}

void TextField::setWordWrap(bool wrap) {
    reshape(_wordWrap, wrap);
}

void TextField::setOverflow(Overflow overflow) {
    reshape(_overflow, overflow);
}

void TextField::setCenteredVertically(bool centered) {
    reshape(_centeredVertically, centered);
}

void TextField::setWidth(double width) {
    setSize(width, _size.height());
}

void TextField::setHeight(double height) {
    setSize(_size.width(), height);
}

void TextField::setSize(double width, double height) {
    reshape(_size, QSizeF(std::max(0.0, width), std::max(0.0, height)));
    // A larger box lowers the furthest scroll, so the offsets are limited again. At their starting
    // values they are in range anyway, and the layout need not be made for them.
    if (_scrollH > 0)
        setScrollH(_scrollH);
    if (_scrollV > 1)
        setScrollV(_scrollV);
}

double TextField::textWidth() const {
    return layout().width;
}

double TextField::textHeight() const {
    return _text.isEmpty() ? 0 : layout().heightOf(numLines());
}

int TextField::numLines() const {
    return layout().lineCount();
}

QString TextField::lineText(int line) const {
    if (line < 0 || line >= numLines())
        return {};
    // Taken from the true text, even in a masked field; the mask has the same length, so the
    // layout's indices fit both.
    return _text.mid(layout().lines[line].start, layout().lines[line].length);
}

std::optional<QRectF> TextField::characterBox(int index) const {
    for (int line = firstLine(); line < endLine() && index >= 0; ++line) {
        const auto& laidOut = layout().lines[line];
        // Skips lines that end before the character. In "ab\ncd" the line feed, index 2, is past
        // the first line and not found in the second, so it has no box.
        if (index >= laidOut.start + laidOut.length)
            continue;
        const auto found = std::ranges::find(laidOut.characters, index, &TextLayout::Character::index);
        if (found == laidOut.characters.end())
            break;
        const QRectF box(lineOrigin(line) + QPointF(found->x, 0),
                         QSizeF(found->width, layout().lineHeight()));
        // Scrolled out on the left means ending within the gutter, on the right starting at or
        // beyond the edge.
        if (_overflow == Overflow::Clip && (box.right() <= kGutter || box.left() >= _size.width()))
            break;
        return box;
    }
    return std::nullopt;
}

std::vector<std::optional<QRectF>> TextField::characterBoxes() const {
    std::vector<std::optional<QRectF>> boxes(text().size());
    for (int line = firstLine(); line < endLine(); ++line) {
        const auto& laidOut = layout().lines[line];
        for (const auto& character : laidOut.characters) {
            // Keeps the index within the vector, and the first box found for a character stands,
            // as in `characterBox`.
            if (character.index < 0 || std::cmp_greater_equal(character.index, boxes.size()) ||
                boxes[character.index])
                continue;
            const QRectF box(lineOrigin(line) + QPointF(character.x, 0),
                             QSizeF(character.width, layout().lineHeight()));
            if (_overflow != Overflow::Clip || (box.right() > kGutter && box.left() < _size.width()))
                boxes[character.index] = box;
        }
    }
    return boxes;
}

void TextField::setScrollH(double offset) {
    offset = std::min(std::max(0.0, offset), maxScrollH());
    if (std::exchange(_scrollH, offset) != offset)
        repaint();
}

double TextField::maxScrollH() const {
    // A text 130 wide in a box of 100 scrolls by up to 130 + 4 - 100 = 34, which leaves its right
    // end one gutter from the edge.
    return _overflow == Overflow::Clip ? std::max(0.0, textWidth() + 2 * kGutter - _size.width()) : 0;
}

void TextField::setScrollV(int line) {
    line = std::clamp(line, 1, maxScrollV());
    if (std::exchange(_scrollV, line) != line)
        repaint();
}

int TextField::maxScrollV() const {
    return _overflow == Overflow::Clip ? numLines() - layout().linesIn(_size.height()) + 1 : 1;
}

void TextField::setInput(const InputRules& rules) {
    _input = rules;
    // The rules may turn masking on or off, which changes the characters laid out.
    _layout.reset();
    repaint();
}

void TextField::setCaretShown(bool shown) {
    reshape(_caretShown, shown);
    setScrollH(shown ? maxScrollH() : 0);
}

const Artwork* TextField::artwork() const {
    if (_text.isEmpty() && !_caretShown)
        return nullptr;
    const auto found =
        std::ranges::find_if(_looks, [this](const auto& look) { return look->color() == _format.color; });
    if (found != _looks.end())
        return found->get();
    // Drops the look that was made first, even if it was used since. The pointer given out for a
    // look ends with it, here or at the next repaint.
    if (_looks.size() == kMostLooks)
        _looks.erase(_looks.begin());
    return _looks.emplace_back(std::make_unique<Look>(*this, _format.color)).get();
}

QString TextField::shownText() const {
    return _input && _input->masked ? QString(_text.size(), kMask) : _text;
}

int TextField::firstLine() const {
    // Counts from 0, unlike the scroll position. That position may lie beyond the end after a
    // change of format or wrapping, so it is limited here too.
    return std::min(_scrollV, maxScrollV()) - 1;
}

int TextField::endLine() const {
    return _overflow == Overflow::Clip ? firstLine() + layout().linesIn(_size.height()) : numLines();
}

QPointF TextField::lineOrigin(int line) const {
    double spare = _size.width() - 2 * kGutter - layout().lines[line].width;
    // An overlong line in a clipping box starts at the left gutter, so that scrolling can reach
    // all of it. Without clipping the negative rest stays and is shared out by the alignment.
    if (_overflow == Overflow::Clip)
        spare = std::max(spare, 0.0);
    const double top =
        _centeredVertically ? (_size.height() - layout().heightOf(endLine() - firstLine())) / 2 : kGutter;
    return {kGutter + spare * shareBefore(_format.align) - std::min(_scrollH, maxScrollH()),
            top + (line - firstLine()) * layout().linePitch()};
}

// Stands after the last visible line. At text size 20 it is 1.2 wide, which fits into the gutter
// at the furthest scroll.
QRectF TextField::caret() const {
    const int line = endLine() - 1;
    return {lineOrigin(line) + QPointF(layout().lines[line].width, 0),
            QSizeF(_format.size * kCaretWidth, layout().lineHeight())};
}

// Where runs overlap, the last one with a colour wins, while underlines add up. The colour is
// always set, which `paintLine` relies on.
TextRun TextField::lookAt(int index) const {
    TextRun look{index, 1, _format.color};
    for (const TextRun& run : _runs) {
        if (index >= run.start && index - run.start < run.length) {
            look.color = run.color.value_or(*look.color);
            look.underline |= run.underline;
        }
    }
    return look;
}

QRectF TextField::extent() const {
    QRectF extent = _caretShown ? caret() : QRectF();
    for (int line = firstLine(); line < endLine(); ++line) {
        const QPointF origin = lineOrigin(line);
        extent |= QRectF(origin, QSizeF(layout().lines[line].width, layout().lineHeight()));
        // Ink may reach beyond the line's box, so each glyph is counted as well.
        for (const auto& character : layout().lines[line].characters)
            extent |= placing(layout(), origin, character).mapRect(character.glyph.ink);
    }
    // Lines show whole or not at all, so only the sides cut.
    if (_overflow == Overflow::Clip)
        extent &= QRectF(0, extent.top(), _size.width(), extent.height());
    return extent;
}

void TextField::paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Only a text too wide for the box needs the clip; the extent is already cut to the box's
    // sides.
    if (maxScrollH() > 0)
        painter.setClipRect(extent(), Qt::IntersectClip);
    for (int line = firstLine(); line < endLine(); ++line)
        paintLine(painter, line);
    if (_caretShown)
        painter.fillRect(caret(), QColor(_format.color));
    painter.restore();
}

void TextField::paintLine(QPainter& painter, int line) const {
    const QTransform outer = painter.transform();
    const QPointF origin = lineOrigin(line);
    for (const auto& character : layout().lines[line].characters) {
        const double left = origin.x() + character.x;
        if (_overflow == Overflow::Clip && (left + character.width < 0 || left > _size.width()))
            continue;
        const TextRun look = lookAt(character.index);
        const QColor color(*look.color);
        // Glyph units go to the field's first and then through the painter's own transform.
        painter.setTransform(placing(layout(), origin, character) * outer);
        painter.fillPath(character.glyph.path, color);
        if (look.underline) {
            // Still in glyph units: at text size 20 the underline starts 3 below the baseline and
            // is 1 thick.
            painter.fillRect(QRectF(0, kUnderlineDrop * Glyphs::kSize, character.glyph.advance,
                                    kUnderlineThickness * Glyphs::kSize),
                             color);
        }
    }
    // The next line and the caret are placed in the field's units, so the transform has to be put
    // back.
    painter.setTransform(outer);
}
