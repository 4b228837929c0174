/*
 * Moves an index through the segments by comparing the movie's time with the current segment's
 * end, and seeks only where play would not arrive by itself.
 */
#include "characters/utils/SegmentCursor.h"

#include "media/ui/EncSprite.h"

void SegmentCursor::jumpTo(int segment, EncSprite& movie) {
    index = segment;
    if (current())
        movie.seek(current()->_startTime);
}

bool SegmentCursor::atEnd(const EncSprite& movie) const {
    // An end beyond the movie's own length would never be reached, hence the smaller of the two.
    return current() && movie.getCurTime() >= std::min(current()->_endTime, movie.getTotalTime());
}

bool SegmentCursor::advance(EncSprite& movie) {
    if (atEnd(movie)) {
        const int next = Selection::visibleAfter(segments, index);
        // A direct neighbour needs no seek: from 0 to 1 the movie runs on, from 0 to 2 it jumps.
        if (next > index + 1)
            jumpTo(next, movie);
        index = next;
    }
    return index < segments.size();
}

void SegmentCursor::catchUp(EncSprite& movie) const {
    if (!current() || movie.totalFrame() == 0)
        return;
    // A seek lands up to a frame early. Seeking again from there would hold the movie for ever.
    const int frameTime = movie.getTotalTime() / movie.totalFrame() + 1;
    if (movie.getCurTime() + frameTime < current()->_startTime)
        movie.seek(current()->_startTime);
}
