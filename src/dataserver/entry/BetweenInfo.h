#pragma once

#include <QList>

#include <memory>

/// A segment of a movie, in milliseconds, and whether selective play shows it.
struct BetweenInfo {
    BetweenInfo(int start, int end) : _startTime(start), _endTime(end) {}

    int betweentime() const { return _endTime - _startTime; }

    int _startTime;
    int _endTime;
    bool visible = true;
};

/// Segments are shared: a chooser flips `visible`, and the movie and its bar see the change.
using Segments = QList<std::shared_ptr<BetweenInfo>>;
