#pragma once

#include "pinyin/utils/StrokePlayer.h"

/// The writing of a final in one of its five tone forms, composed from the clips of its letters and of the
/// tone mark. Its origin is on the upper line of the grid's middle space.
class PyWriteView : public Container {
public:
    static constexpr int PY_PADDING = 16;
    static constexpr int TONE_PADDING = 12;

    explicit PyWriteView(const QString& py);

    /// 0 is the form without a mark. Past either end it wraps.
    void setPyTone(int tone);
    void nextTone() { setPyTone(_tone + 1); }
    void prevTone() { setPyTone(_tone - 1); }

    void playAll() { _strokes->playAll(); }
    /// These two wait for a stroke that is being drawn.
    void nextPlay();
    void replayPlay();
    void playIndex(int index) { _strokes->playOnly(index); }
    void stop();

    bool isPlaying() const { return _strokes->isPlaying(); }
    int total() const { return _strokes->total(); }

private:
    void build();
    MovieClip* addClip(const QString& className);
    void addToneMark(const Element& letter);
    QChar markedLetter() const;
    void nameStroke(int index) const;

    QString _py;
    int _toneIndex;
    int _tone = 0;
    /// The names of the strokes' recordings, the dot of the "i" among them.
    QStringList _recordings;
    Ref<StrokePlayer> _strokes;
};
