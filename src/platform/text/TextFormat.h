#pragma once

#include "platform/core/Geometry.h"

/// The three fonts that come with the player. A glyph that one lacks is taken from another.
enum class Font {
    Device,    ///< Plain sans-serif, for labels and typed text.
    Character, ///< The textbook forms of the characters.
    Pinyin,    ///< Single-storey a and g, every tone mark.
};

enum class Align { Left, Center, Right };

/// How much of the spare room lies before the text.
constexpr double shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

/// What a text field does with text that is too large for its box.
enum class Overflow {
    Clip, ///< Cuts at the box; the rest is reached by scrolling. The first line always shows in full height.
    Visible,  ///< Paints past the box, still aligned to it.
    Ellipsis, ///< Ends the last line that fits with "…".
    Shrink,   ///< Makes the text smaller until it fits, down to 60 %, and then ends it with "…".
};

struct TextFormat {
    Font font = Font::Device;
    double size = 12;
    Rgb color = 0;
    Align align = Align::Left;
    bool bold = false;
    /// Extra space between lines.
    double leading = 0;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};
