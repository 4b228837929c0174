#pragma once

#include "characters/utils/Strokes.h"
#include "dataserver/utils/HanZiDataUtil.h"
#include "platform/core/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

/// Writes a character: its strokes stand as outlines, and a round brush paints one after the other along its
/// median while the stroke's name is heard. It draws in the units of the stroke data; its owner scales it.
class HanZiStrokes : public Container {
public:
    static constexpr int MAX_STORKS = 30;
    /// The brush's radius.
    static constexpr int BOXW = 32;
    static constexpr Rgb kGrey = 0x808080, kWhite = 0xFFFFFF, kRed = 0xFF0000;

    HanZiStrokes();

    /// Without a row nothing changes.
    void analyzeObject(const std::optional<HanZiDataUtil::Strokes>& row);
    int totals() const { return static_cast<int>(_strokes.size()); }
    const Bitmap* picture() const { return _picture; }

    void drawAllOutLine(Rgb lineColor = kGrey, Rgb fillColor = kWhite);
    void drawOutLine(int index, Rgb lineColor = kGrey, Rgb fillColor = kWhite);
    /// Stops the brush, but leaves the flags, and wipes both layers.
    void clearLcd();

    void playDemo();
    /// `complete` is not called for a stroke that was stopped.
    void playOnce(int index, Action complete = {});
    /// The stroke's sound plays on.
    void stopOnce();
    void unload();

    QString bs_char;
    bool _isok = false;
    /// The stroke that was begun last.
    int _strokescnt = -1;
    bool _isPlaying = false;
    bool _isPlayDemo = false;
    bool _isPlayDemoComplete = false;

private:
    void analyzeHanZi(int count, const QString& point);
    void playDemoStroke();
    void playOnceComplete();
    void playBH(int index);
    void onTick();
    void fillBox(Strokes& stroke, QPoint centre);
    void drawLine_1(Strokes& stroke, QPoint from, QPoint to);

    std::vector<Strokes> _strokes;
    Ref<Container> _outlines;
    Ref<Bitmap> _picture;
    Timer _timer;
    Action _complete;
    int _index = 0;
    int _cursor = 0;
    /// The stroke's sound has ended.
    bool bs_snd_flg = true;
};
