/*
 * Shows progress and timed segments on a bar and turns presses and drags into progress events.
 * Times and progress become pixels through along(), and onDraw() hands every segment that has a
 * width there to the virtual drawSegment(), which SelectSeekBar overrides to draw the edges of
 * switched-off ones as well. That class keeps an index into the segments; keys move it or flip the
 * visibility of its segment, and events tell the owner of both.
 */
#include "media/ui/SeekBar.h"

#include "frame/base/CustomEvent.h"
#include "frame/utils/IndexUtil.h"

namespace {

/// Far enough off the bar to be unseen, and near enough for sums not to overflow.
constexpr qint64 kFarthest = 1'000'000;

/// Where `part` of `whole` lies on a bar; at its beginning when there is no whole.
int along(int barWidth, int part, int whole) {
    // The product needs 64 bits: a width of 1000 times a part of 3,000,000 is more than an int
    // holds.
    return whole == 0 ? 0
                      : static_cast<int>(std::clamp(qint64{barWidth} * part / whole, -kFarthest, kFarthest));
}

} // namespace

SeekBar::SeekBar(int w, int h)
    : BaseUI(w, h), _fill(addNew<Container>()), _mark(MovieClip::fromLibrary("BetweenSeek")) {
    SeekBar::onDraw();
    _fill->drawing().fillRect(QRect(0, 0, w, h), foregroundColor, 0.8);
    addUI(_mark, 0, -5);

    addEventListener(PointerEvent::DOWN, this, [this] { _pressed = true; });
    for (const auto type : {PointerEvent::MOVE, PointerEvent::UP, PointerEvent::OUT})
        addEventListener(type, this, &SeekBar::follow);
}

void SeekBar::follow(const PointerEvent& e) {
    if (!_pressed || _width == 0)
        return;
    // A release, or leaving the bar, ends the drag but still reports its position below.
    _pressed = e.is(PointerEvent::MOVE);
    // On a bar 400 wide with a maximum of 1000, a pointer at 100 gives 250.
    const int progress = static_cast<int>(fromDisplay(e.position).x() * _max / _width);
    setProgress(progress);
    dispatchEvent(CustomEvent(CustomEvent::UPDATE_PROGRESS, progress));
}

void SeekBar::setProgress(int progress) {
    // setMax() has to come first: with a maximum of 0 every progress lands at the beginning.
    const int position = along(_width, progress, _max);
    if (_fill)
        _fill->setWidth(std::min(position, _width));
    if (_mark)
        _mark->setX(position - 2);
    addChild(_mark);
}

void SeekBar::setBetweenList(const Segments& value, int totaltime) {
    _segments = value;
    _totalTime = totaltime;
    onDraw();
}

SeekBar::Span SeekBar::spanOf(const BetweenInfo& segment) const {
    return {along(_width, segment._startTime, _totalTime), along(_width, segment._endTime, _totalTime)};
}

void SeekBar::onDraw() {
    drawing().clear();
    drawing().fillRect(QRect(0, 0, _width, _height), backgroundColor);
    for (const auto& segment : _segments) {
        // A null segment counts as empty, and so does one too short for a pixel: on a bar 400 wide
        // with a total of 4000, a segment from 5 to 8 becomes 0 to 0.
        if (const Span span = segment ? spanOf(*segment) : Span{0, 0}; span.x2 > span.x1)
            drawSegment(*segment, span);
    }
}

void SeekBar::drawSegment(const BetweenInfo& segment, Span span) {
    if (!segment.visible || span.x1 >= _width)
        return;
    span.x2 = std::min(span.x2, _width);
    drawFill(span);
    drawEdges(span);
}

void SeekBar::drawFill(Span span) {
    drawing().fillRect(QRect(span.x1, 0, span.x2 - span.x1, _height), RectColor);
}

void SeekBar::drawEdges(Span span) {
    for (const int x : {span.x1, span.x2})
        drawing().fillRect(QRect(x - 1, 0, 2, _height), 0xFFFFFF);
}

SelectSeekBar::SelectSeekBar(int w, int h) : SeekBar(w, h), _marker(MovieClip::fromLibrary("SeekThemb")) {
    // Without the fill, setProgress() moves only the mark.
    removeFill();
    if (_marker)
        _marker->setY(-1);
    addChild(_marker);
}

void SelectSeekBar::setBetweenList(const Segments& value, int totaltime) {
    SeekBar::setBetweenList(value, totaltime);
    // An empty list also reports index 0; select() then leaves the marker where it is.
    select(0);
    reportChoice();
}

void SelectSeekBar::drawSegment(const BetweenInfo& segment, Span span) {
    if (segment.visible)
        drawFill(span);
    drawEdges(span);
}

void SelectSeekBar::keyHandle(const KeyEvent& e) {
    const int last = static_cast<int>(_segments.size()) - 1;
    switch (e.keyCode) {
    case Key::Left: select(IndexUtil::getIndexLoop(0, _index - 1, last)); break;
    case Key::Right: select(_index >= last ? 0 : _index + 1); break;
    case Key::Ok: toggle(); break;
    default: break;
    }
}

void SelectSeekBar::select(int index) {
    _index = index;
    dispatchEvent(CustomEvent(CustomEvent::SELECT_RECT, index));
    if (const auto segment = _segments.value(index); segment && _marker) {
        const Span span = spanOf(*segment);
        // This centres the marker: a span from 100 to 200 and a marker 20 wide give 140.
        _marker->setX((span.x1 + span.x2 - _marker->width()) / 2);
        addChild(_marker);
    }
}

void SelectSeekBar::toggle() {
    if (_index < 0 || _index >= _segments.size())
        return;
    if (const auto& segment = _segments[_index])
        segment->visible = !segment->visible;
    reportChoice();
    onDraw();
}

void SelectSeekBar::reportChoice() {
    // Summed in 64 bits and clamped at the end to fit an int. Visible segments from 1000 to 4000
    // and from 6000 to 8000 give 5000.
    qint64 total = 0;
    for (const auto& segment : _segments) {
        if (segment && segment->visible)
            total += qint64{segment->_endTime} - segment->_startTime;
    }
    dispatchEvent(
        CustomEvent(CustomEvent::SELECTED_RECT, static_cast<int>(std::clamp<qint64>(total, 0, INT_MAX))));
}
