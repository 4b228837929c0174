/*
 * Lays a text out as lines of placed glyphs and makes them fit a box. `fit` takes the gutters off
 * the width and has `layOut` call `takeLine` until the text is used up, with `append` placing each
 * glyph after the one before. Shrinking repeats that whole layout at smaller sizes. Cutting comes
 * last, because it works on the final lines and the final size.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/TextField.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

using Line = TextLayout::Line;

/// A box that was sized from the text's own measures must hold it in spite of rounding.
constexpr double kTolerance = 0.01;
// Steps of 4 from 96 meet 60 exactly, so the smallest size is really tried: ten layouts at most.
constexpr int kSmallestPercent = 60;
constexpr int kShrinkPercent = 4;
constexpr char32_t kEllipsis = U'…';
/// The height of the middle of the ink over the baseline, as a share of the text size.
constexpr double kCharacterMiddle = 0.35;
constexpr double kPinyinMiddle = 0.29;

void append(Line& line, int index, char32_t character, const TextFormat& format) {
    const Glyphs::Glyph glyph = Glyphs::find(character, format);
    // Letter spacing goes between glyphs only, so the width of a line never ends with a spare gap.
    const double x = line.characters.empty() ? 0 : line.width + format.letterSpacing;
    const double width = glyph.advance * format.size / Glyphs::kSize;
    line.characters.push_back({index, glyph, x, width});
    line.width = x + width;
}

void removeLast(Line& line) {
    line.characters.pop_back();
    line.width = line.characters.empty() ? 0 : line.characters.back().x + line.characters.back().width;
}

bool isBreak(QChar character) {
    return character == '\n' || character == '\r';
}

/// The line that begins at `start`. `breaks` is null when only a line feed ends it.
Line takeLine(const QString& text, int start, const TextFormat& format, double room,
              QTextBoundaryFinder* breaks) {
    Line line{start};
    int end = start;
    // `end` and every index count UTF-16 units; a surrogate pair is one glyph but moves `end` by
    // two.
    while (end < text.size() && !isBreak(text[end])) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        append(line, end, pair ? QChar::surrogateToUcs4(text[end], text[end + 1]) : text[end].unicode(),
               format);
        // The first character is taken even when it is too wide; otherwise the line would be empty
        // and `layOut` would never advance. A blank may hang over the edge without causing a
        // break.
        if (breaks && end > start && line.width > room && text[end] != ' ') {
            // Unicode's rules keep closing marks from the head of a line and opening ones from its end.
            breaks->setPosition(end);
            // Without a boundary after `start`, a word longer than the line is split right here.
            if (!breaks->isAtBoundary() && breaks->toPreviousBoundary() > start)
                end = static_cast<int>(breaks->position());
            // With room for four letters, "ab cd" overflows at "d" and breaks before "c". The
            // glyphs of "c", "d" and the blank go, but the length stays 3, so that the next line
            // starts at "c".
            while (!line.characters.empty() &&
                   (line.characters.back().index >= end || text[line.characters.back().index] == ' '))
                removeLast(line);
            break;
        }
        end += pair ? 2 : 1;
    }
    line.length = end - start;
    return line;
}

TextLayout layOut(const QString& text, const TextFormat& format, double room, bool wrap) {
    TextLayout layout{format};
    std::optional<QTextBoundaryFinder> breaks;
    if (wrap)
        breaks.emplace(QTextBoundaryFinder::Line, text);
    // An empty text still gives one line, and a line feed at the very end gives an empty last one:
    // "a" and a line feed make two lines.
    for (int start = 0;;) {
        const Line& line =
            layout.lines.emplace_back(takeLine(text, start, format, room, wrap ? &*breaks : nullptr));
        layout.width = std::max(layout.width, line.width);
        start += line.length;
        if (start == text.size())
            return layout;
        if (isBreak(text[start]))
            start += QStringView(text).mid(start).startsWith(u"\r\n") ? 2 : 1;
    }
}

void endWithEllipsis(Line& line, const TextFormat& format, double room) {
    append(line, -1, kEllipsis, format);
    // Each round takes off the ellipsis and the glyph before it, then sets the ellipsis anew. It
    // stays even when it alone is wider than the room.
    while (line.width > room && line.characters.size() > 1) {
        removeLast(line);
        removeLast(line);
        append(line, -1, kEllipsis, format);
    }
}

// `lineCount` must be at least 1, which `linesIn` ensures. When lines are lost, the last one kept
// gets an ellipsis even if it has room to spare.
void cut(TextLayout& layout, double room, int lineCount) {
    const bool linesLost = layout.lineCount() > lineCount;
    if (linesLost)
        layout.lines.resize(lineCount);
    layout.width = 0;
    for (Line& line : layout.lines) {
        if (line.width > room || (linesLost && &line == &layout.lines.back()))
            endWithEllipsis(line, layout.format, room);
        layout.width = std::max(layout.width, line.width);
    }
}

} // namespace

TextLayout TextLayout::fit(const QString& text, TextFormat format, QSizeF box, bool wrap, Overflow overflow) {
    const double room = box.width() - 2 * TextField::kGutter + kTolerance;
    TextLayout layout = layOut(text, format, room, wrap);
    if (overflow == Overflow::Shrink) {
        const double fullSize = format.size;
        const auto fits = [&] {
            return layout.width <= room && layout.lineCount() <= layout.linesIn(box.height());
        };
        for (int percent = 100 - kShrinkPercent; percent >= kSmallestPercent && !fits();
             percent -= kShrinkPercent) {
            // Reckoned from the full size each time, so the steps do not compound: 20 becomes
            // 19.2, then 18.4, and 12 at the end.
            format.size = fullSize * percent / 100;
            layout = layOut(text, format, room, wrap);
        }
    }
    if (overflow == Overflow::Shrink || overflow == Overflow::Ellipsis)
        cut(layout, room, layout.linesIn(box.height()));
    return layout;
}

double TextLayout::lineHeight() const {
    return format.size * TextField::kLineHeight;
}

double TextLayout::baseline() const {
    return lineHeight() / 2 + format.size * (format.font == Font::Pinyin ? kPinyinMiddle : kCharacterMiddle);
}

int TextLayout::linesIn(double height) const {
    // The last line needs no leading below it, so one leading is added to the height: with a pitch
    // of 30 and a leading of 6, a height of 84 holds (84 + 6) / 30 = 3 lines.
    const double count = (height + format.leading + kTolerance) / linePitch();
    return count > 1 ? static_cast<int>(std::min<double>(count, lineCount())) : 1;
}
