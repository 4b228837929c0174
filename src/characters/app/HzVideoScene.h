#pragma once

#include "characters/utils/SegmentCursor.h"
#include "dataserver/entry/HzInfo.h"
#include "frame/ui/BaseScene.h"
#include "media/ui/MovieMarks.h"

class VideoController;

/// Plays a character's movie full screen, with a strip that shows the time for a while after each key. With
/// selective play on, it plays the chosen segments only. The record comes with its pack loaded and stays the
/// opener's to free.
class HzVideoScene : public BaseScene {
public:
    /// Seconds.
    static constexpr int DEFAULT_SHOW_TIME = 3;

    explicit HzVideoScene(Ref<HzInfo> hzInfo) : _hzInfo(std::move(hzInfo)) {}

    void keyHandle(const KeyEvent& e) override;
    void pause() override;
    void resume() override;

private:
    using Mark = MovieMarks::Mark;

    void load() override;
    void unload() override;

    void showStrip(int seconds = DEFAULT_SHOW_TIME);
    void onStripTick();
    void onFrame();
    void setFinished(bool finished);

    void onKeyDown(Key key);
    void onKeyUp(Key key);
    void seekBy(int milliseconds);
    void togglePlaying();
    void openStory();
    void setDialogOpen(bool open);

    bool isSelective() const { return Global::_isLujingMode && !_cursor.segments.isEmpty(); }
    void applyMode();
    void goToSelectionStart();
    void followSelection();
    void seekInSelection(int target, bool forward);
    void switchSelectivePlay();
    void openModeDialog();
    void onModeDialogEnded();

    Ref<HzInfo> _hzInfo;
    Ref<EncSprite> _movie;
    Ref<VideoController> _strip;
    Ref<MovieMarks> _marks;
    Timer _stripTimer, _frameTimer;
    SegmentCursor _cursor;
    int _ticksLeft = 0;
    /// The key-downs of the present press of Down.
    int _downs = 0;
    bool _dialogOpen = false;
    /// The replay button shows, and only OK and Back act.
    bool _finished = false;
};
