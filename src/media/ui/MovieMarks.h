#pragma once

#include "frame/ui/BaseUI.h"

/// What stands in the middle of a full-screen movie: the mark of a pause or a jump, and the replay button.
/// Both are hidden at first.
class MovieMarks : public BaseUI {
public:
    /// The frames of the mark.
    enum class Mark { None, Paused, Forward, Back };

    MovieMarks(int w, int h);

    void showMark(Mark mark);
    void showReplay(bool shown);

private:
    Ref<MovieClip> addHidden(const QString& className, double scale);

    Ref<MovieClip> _mark, _replayBtn;
};
