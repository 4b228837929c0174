#pragma once

#include "dataserver/entry/BetweenInfo.h"
#include "frame/ui/BaseUI.h"
#include "platform/input/InputEvents.h"

/// The bar under a movie: the part that has been played, a mark, and the segments that are switched on.
class SeekBar : public BaseUI {
public:
    explicit SeekBar(int w = 0, int h = 0);

    /// The progress of a full bar.
    int max() const { return _max; }
    void setMax(int max) { _max = max; }
    void setProgress(int progress);
    /// The segments stay the owner's; an empty list clears the marks.
    virtual void setBetweenList(const Segments& value, int totaltime);
    double getCurProgressWidth() const { return _fill ? _fill->width() : 0; }

    Rgb backgroundColor = 0x999999;
    Rgb foregroundColor = 0xA935FF;
    Rgb RectColor = 0x39B54A;

protected:
    /// The two ends of a segment on the bar.
    struct Span {
        int x1, x2;
    };

    void onDraw() override;
    virtual void drawSegment(const BetweenInfo& segment, Span span);
    void drawFill(Span span);
    void drawEdges(Span span);
    Span spanOf(const BetweenInfo& segment) const;
    void removeFill() { removeChild(std::exchange(_fill, nullptr)); }

    Segments _segments;

private:
    void follow(const PointerEvent& e);

    Ref<Container> _fill;
    Ref<MovieClip> _mark;
    int _max = 0;
    int _totalTime = 0;
    bool _pressed = false;
};

/// The bar as a chooser: Left and Right move a marker over the segments ("select_rect" with the index), and
/// OK switches one on or off ("selected_rect" with the time that is switched on).
class SelectSeekBar : public SeekBar {
public:
    explicit SelectSeekBar(int w = 0, int h = 0);

    /// Selects the first segment and reports both events.
    void setBetweenList(const Segments& value, int totaltime) override;
    /// Its owner hands it key-ups only.
    void keyHandle(const KeyEvent& e);

private:
    void drawSegment(const BetweenInfo& segment, Span span) override;
    void select(int index);
    void toggle();
    void reportChoice();

    Ref<MovieClip> _marker;
    int _index = 0;
};
