#pragma once

#include "platform/text/TextFormat.h"

#include <QPainterPath>

/// The shapes of the fonts in the application folder's "fonts/". Internal to the platform.
namespace Glyphs {

/// The outline of one line of text whose baseline starts at, is centred on or ends at the origin, as the
/// format's alignment says. To be filled with the winding rule.
QPainterPath outline(const QString& text, const TextFormat& format);

} // namespace Glyphs
