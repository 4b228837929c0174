#pragma once

#include "platform/core/Random.h"

#include <optional>

/// How the media player moves through its list. The numbers are stored.
enum class LoopType { All, One, Shuffle, Once };
constexpr int kLoopTypes = 4;

/// The item that comes `step` (1 or -1) after `index`; none when the list is over.
inline std::optional<int> itemAfter(LoopType loopType, int index, int step, int total) {
    switch (loopType) {
    case LoopType::One: return index;
    case LoopType::Shuffle: return Random::below(total);
    case LoopType::Once:
        return index + step < total ? std::optional(std::max(index + step, 0)) : std::nullopt;
    default: return (index + step + total) % total;
    }
}
