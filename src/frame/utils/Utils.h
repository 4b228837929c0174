#pragma once

#include "platform/core/Random.h"
#include "platform/movie/MovieClip.h"

/// The prompt box and two small helpers of the practice and the games.
namespace Utils {

/// Shows a prompt box over `mc` with its chime, unless one is on display or the text is null.
void addTishi(Container* mc, const QString& str);
/// Also stops the prompt channel.
void removeTishi();

/// A shuffled copy.
template <class List>
List randomOrder(List arr) {
    for (int n = static_cast<int>(arr.size()); n > 0; --n)
        std::swap(arr[n - 1], arr[Random::below(n)]);
    return arr;
}

/// Plays a clip from frame 2 and calls back on every frame that it spends on its last one, until it leaves
/// the display. It must be on the display by the next frame.
void playMovieClip(MovieClip* mc, Action playCompleteFunc = {});

} // namespace Utils
