#pragma once

#include "platform/input/InputEvents.h"

#include <optional>

/// One row of a screen's focus map: where each arrow leads from a spot. A spot that leads to itself stays.
///
///     constexpr FocusMoves<Spot> kMoves[] = {
///         // from        left            right          up          down
///         {Spot::Pinyin, Spot::Previous, Spot::Strokes, Spot::Next, Spot::Character},
///     };
template <class Spot>
struct FocusMoves {
    Spot from, left, right, up, down;
};

/// The spot to which a key moves the focus; none when it does not move it.
template <class Spot, size_t N>
constexpr std::optional<Spot> moveFocus(const FocusMoves<Spot> (&map)[N], Spot from, Key key) {
    for (const FocusMoves<Spot>& row : map) {
        const Spot to = key == Key::Left    ? row.left
                        : key == Key::Right ? row.right
                        : key == Key::Up    ? row.up
                        : key == Key::Down  ? row.down
                                            : from;
        if (row.from == from && to != from)
            return to;
    }
    return std::nullopt;
}
