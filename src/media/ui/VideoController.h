#pragma once

#include "media/ui/SeekBar.h"

/// The strip under a movie, with a progress bar and the time. Its owner feeds it, shows it and hides it.
class VideoController : public BaseUI {
public:
    explicit VideoController(int w = 0, int h = 0);

    /// Milliseconds as "01:05".
    static QString timeText(int time);

    /// Sets the time text and the progress from a movie's position and length in milliseconds.
    void showTime(int current, int total);
    void setTimeText(const QString& time);
    virtual void setProgress(int progress) { _seekBar->setProgress(progress); }
    int max() const { return _seekBar->max(); }
    void setBetweenList(const Segments& value, int totaltime) { _seekBar->setBetweenList(value, totaltime); }

protected:
    Ref<SeekBar> _seekBar;

private:
    Ref<TextField> _timeTF;
};

/// The same strip with a tag that floats over the end of the fill and names the present segment.
class TagVideoController : public VideoController {
public:
    explicit TagVideoController(int w = 0, int h = 0);

    /// A null name hides the text and leaves the tag's box.
    void setTagName(const QString& name);
    void setTagVisible(bool visible) { _tag->setVisible(visible); }
    void setProgress(int progress) override;

private:
    Ref<Container> _tag;
    Ref<TextField> _tagTF;
};
