#pragma once

#include "media/app/LoopType.h"
#include "platform/movie/MovieClip.h"

/// The media player's control bar: the time played and four buttons. The player decides when it shows.
class MediaControlBar : public Container {
public:
    enum Button {
        MENU_ITEM_PRE_BTN,
        MENU_ITEM_PLAY_BTN,
        MENU_ITEM_NEXT_BTN,
        MENU_ITEM_LOOP_BTN,
        MENU_ITEM_MAX
    };

    MediaControlBar();

    /// In whole seconds.
    void showTime(int position, int length);
    void showButtons(int focused, bool playing, LoopType loopType);

private:
    Ref<MovieClip> _clip;
    double _knobZero = 0;
};
