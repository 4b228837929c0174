/*
 * Plays labelled sections of movie clips as numbered strokes. Adding clips builds one running
 * list; playing starts a section and checks each frame for its end label, then stops the clip and,
 * when all are played, starts the next after a pause.
 */
#include "pinyin/utils/StrokePlayer.h"

namespace {

QString startLabel(int number) {
    return 's' + QString::number(number);
}

QString endLabel(int number) {
    return 'e' + QString::number(number);
}

} // namespace

bool StrokePlayer::add(const Container* holder) {
    if (!holder)
        return false;
    for (Element* child : holder->children()) {
        auto* clip = dynamic_cast<MovieClip*>(child);
        if (!clip || clip->totalFrames() == 1)
            continue;
        clip->gotoAndStop(clip->frameOfLabel(startLabel(1)).value_or(1));
        // End labels are counted from 1 up to the first gap, so "e1", "e2" and "e4" give two
        // strokes.
        for (int number = 1; clip->frameOfLabel(endLabel(number)); ++number)
            _strokes.push_back({clip, number});
        return true;
    }
    return false;
}

void StrokePlayer::playAll() {
    _playingAll = true;
    play(0);
}

void StrokePlayer::playNext() {
    playOnly(_playingAll || _index + 1 >= total() ? 0 : _index + 1);
}

void StrokePlayer::playOnly(int index) {
    _playingAll = false;
    play(index);
}

void StrokePlayer::wipe() {
    for (const Stroke& stroke : _strokes)
        stroke.clip->gotoAndStop(1);
}

void StrokePlayer::stop() {
    _watch.stop();
    _pause.stop();
}

void StrokePlayer::play(int index) {
    if (index < 0 || index >= total())
        return;
    _index = index;
    _pause.stop();
    // The first stroke always starts on an empty writing.
    if (index == 0)
        wipe();
    _strokes[index].clip->gotoAndPlay(startLabel(_strokes[index].number));
    // Set before the callback, so `isPlaying` is already true when the stroke is announced.
    _watch.everyFrame({this, &StrokePlayer::watch});
    _strokeBegins(index);
}

void StrokePlayer::watch() {
    const Stroke& stroke = _strokes[_index];
    if (stroke.clip->currentLabel() != endLabel(stroke.number))
        return;
    _watch.stop();
    stroke.clip->stop();
    _playingAll = _playingAll && _index + 1 < total();
    // The index moves on before the pause. It is 1 only after the first stroke, which has a pause
    // of its own.
    if (_playingAll)
        _pause.once(++_index == 1 ? _firstPause : kPause, {this, [this] { play(_index); }});
}
