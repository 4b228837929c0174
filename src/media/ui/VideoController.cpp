/*
 * Shows a movie's position as text and as a share of the bar's maximum. showTime passes that share
 * to the virtual setProgress, through which the derived strip also moves its tag along.
 */
#include "media/ui/VideoController.h"

namespace {

constexpr int kFullProgress = 1000;

} // namespace

VideoController::VideoController(int w, int h)
    : BaseUI(w, h), _seekBar(make<SeekBar>(w - 130, 20)),
      _timeTF(createTextEng("00:00/00:00", 22, false, Align::Center, 0xFFFFFF)) {
    setBackground(0, 0.7);
    addUI(_timeTF, w - _timeTF->width(), 12);
    _seekBar->setMax(kFullProgress);
    _seekBar->setProgress(0);
    addUI(_seekBar, 5, 18);
}

QString VideoController::timeText(int time) {
    // Negative times count as 0. Minutes run on past an hour, so 3600000 gives "60:00".
    const int seconds = std::max(time, 0) / 1000;
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

void VideoController::showTime(int current, int total) {
    setTimeText(timeText(current) + '/' + timeText(total));
    // The product is taken in 64 bits, since 1000 * 3600000 exceeds an int. 90000 of 360000 gives
    // 250.
    setProgress(total > 0 ? static_cast<int>(qint64{max()} * current / total) : 0);
}

void VideoController::setTimeText(const QString& time) {
    if (!time.isNull())
        _timeTF->setText(time);
}

TagVideoController::TagVideoController(int w, int h)
    : VideoController(w, h), _tag(addNew<Container>()),
      _tagTF(createTextEng("", 18, false, Align::Center, 0xFFFFFF)) {
    _tag->addChild(_tagTF);
}

void TagVideoController::setTagName(const QString& name) {
    _tagTF->setVisible(!name.isNull());
    // Hiding keeps the old text, so the same name can come back without a new layout.
    if (name.isNull() || name == _tagTF->text())
        return;
    _tagTF->setText(name);
    _tagTF->setSize(_tagTF->textWidth() + 8, _tagTF->textHeight() + 4);
    _tag->setY(-_tagTF->height());
    _tag->drawing().clear();
    _tag->drawing().fillRoundRect(_tagTF->bounds(), 12, 0x4876FF, 0.9);
}

void TagVideoController::setProgress(int progress) {
    VideoController::setProgress(progress);
    // Centred near the end of the fill, but at least 2 from the left: for a tag 60 wide, a fill of
    // 200 gives 174 and a fill of 10 gives 2.
    if (_tag->visible())
        _tag->setX(std::trunc(std::max(2.0, _seekBar->getCurProgressWidth() - _tag->width() / 2 + 4)));
}
