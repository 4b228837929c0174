#pragma once

/// Keeps an index between two bounds.
namespace IndexUtil {

constexpr int getIndex(int minIndex, int index, int maxIndex) {
    return index < minIndex ? minIndex : index > maxIndex ? maxIndex : index;
}

/// Wraps by one step: anything past one end is the other end.
constexpr int getIndexLoop(int minIndex, int index, int maxIndex) {
    return index < minIndex ? maxIndex : index > maxIndex ? minIndex : index;
}

} // namespace IndexUtil
