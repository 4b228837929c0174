#pragma once

#include "platform/text/TextFormat.h"

#include <QPainterPath>

/// The shapes of the fonts in the application folder's "fonts/". Internal to the platform.
namespace Glyphs {

/// Outlines are kept at this text size.
constexpr double kSize = 1000;

/// The shape of one character at `kSize`, with its baseline starting at the origin.
struct Glyph {
    QPainterPath path;
    QRectF ink;
    double advance = 0;
};

/// The glyph of the format's font, or of the first other font that has one.
Glyph find(char32_t character, const TextFormat& format);

/// The outline of one line of text whose baseline starts at, is centred on or ends at the origin, as the
/// format's alignment says. To be filled with the winding rule.
QPainterPath outline(const QString& text, const TextFormat& format);

} // namespace Glyphs
