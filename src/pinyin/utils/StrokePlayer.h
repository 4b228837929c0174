#pragma once

#include "platform/movie/MovieClip.h"

/// Plays the strokes of a writing one at a time or all in turn. A stroke clip draws its stroke n between
/// the labels "sn" and "en".
class StrokePlayer : public Object {
public:
    /// Between two strokes, when all are played.
    static constexpr int kPause = 800;

    /// `strokeBegins` is told the stroke's index, so that it can be named aloud.
    explicit StrokePlayer(Callback<void(int)> strokeBegins, int firstPause = kPause)
        : _strokeBegins(std::move(strokeBegins)), _firstPause(firstPause) {}

    /// Appends the strokes of the first child of `holder` that has frames; false when it has none.
    bool add(const Container* holder);

    void playAll();
    /// After the last stroke, and in the middle of `playAll`, it starts afresh.
    void playNext();
    /// Plays one stroke and no more; nothing for an index outside the writing.
    void playOnly(int index);
    /// Takes back all that has been written.
    void wipe();
    void stop();

    int index() const { return _index; }
    int total() const { return static_cast<int>(_strokes.size()); }
    bool isPlaying() const { return _watch.running(); }
    bool isPlayingAll() const { return _playingAll; }

private:
    struct Stroke {
        Ref<MovieClip> clip;
        int number;
    };

    void play(int index);
    void watch();

    Callback<void(int)> _strokeBegins;
    int _firstPause;
    std::vector<Stroke> _strokes;
    int _index = -1;
    bool _playingAll = false;
    Timer _watch, _pause;
};
