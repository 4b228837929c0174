#pragma once

#include "platform/text/Glyphs.h"

#include <QString>

#include <vector>

/// A text broken into lines of placed glyphs. Internal to the platform.
struct TextLayout {
    struct Character {
        int index; ///< In the text; -1 for an ellipsis.
        Glyphs::Glyph glyph;
        double x;
        double width;
    };

    struct Line {
        int start = 0;
        int length = 0;
        /// Without the blanks at which the line was wrapped.
        double width = 0;
        std::vector<Character> characters;
    };

    /// Lays a text out for a box, gutters included, and makes it fit as `overflow` says.
    static TextLayout fit(const QString& text, TextFormat format, QSizeF box, bool wrap, Overflow overflow);

    double lineHeight() const;
    double linePitch() const { return lineHeight() + format.leading; }
    /// From the top of a line.
    double baseline() const;
    double heightOf(int lineCount) const { return lineCount * linePitch() - format.leading; }
    /// How many whole lines a box of that height shows; at least one.
    int linesIn(double height) const;
    int lineCount() const { return static_cast<int>(lines.size()); }

    /// As laid out: the size is smaller than the field's after shrinking.
    TextFormat format;
    /// Never empty.
    std::vector<Line> lines;
    double width = 0;
};
