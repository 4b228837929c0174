#pragma once

#include "frame/ui/Global.h"

/// The text formats of the three font roles: characters, pinyin and everything else.
namespace AppStyle {

constexpr TextFormat getHzFormat(double hzSize, Align align = Align::Center, Rgb color = 0,
                                 double letterSpa = 0) {
    return {
        .font = Global::CHFONT, .size = hzSize, .color = color, .align = align, .letterSpacing = letterSpa};
}

constexpr TextFormat getPyFormat(double pySize, Align align = Align::Left, Rgb color = 0) {
    return {.font = Global::PYFONT, .size = pySize, .color = color, .align = align};
}

constexpr TextFormat getEngFormat(double size, Align align = Align::Left, bool bold = false, Rgb color = 0) {
    return {.font = Global::ENFONT, .size = size, .color = color, .align = align, .bold = bold};
}

} // namespace AppStyle
