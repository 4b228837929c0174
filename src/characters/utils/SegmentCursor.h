#pragma once

#include "characters/utils/Selection.h"

class EncSprite;

/// Leads a movie through the segments that are switched on. The movie screen and the editor's preview each
/// have one.
class SegmentCursor {
public:
    /// Makes a segment the current one and seeks its start; with an index that names none the movie plays on.
    void jumpTo(int segment, EncSprite& movie);
    /// Moves on once the current segment has ended, and seeks when that skips others. False past the last.
    bool advance(EncSprite& movie);
    /// Brings a movie that stands before the current segment to its start.
    void catchUp(EncSprite& movie) const;

    /// Null when the index names no segment.
    const BetweenInfo* current() const { return segments.value(index).get(); }
    /// Whether the movie has come to the end of the current segment, or to its own.
    bool atEnd(const EncSprite& movie) const;

    Segments segments;
    int index = 0;
};
