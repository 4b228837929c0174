/*
 * Shows a movie over a bar of segments, with buttons to preview, save and get help. Two cursors
 * are built from the same segments: one goes to the segment picked on the bar, the other runs
 * through the visible ones in a preview. Released keys go to the bar or to the buttons, whichever
 * has the hand, but during a preview they only end it. The frame timer moves the progress and
 * stops the movie at the end of a segment or of the preview.
 */
#include "characters/app/LujingScene.h"

#include "characters/app/LujingHelpScene.h"
#include "frame/utils/IndexUtil.h"
#include "media/ui/EncSprite.h"
#include "media/ui/VideoController.h"

namespace {

constexpr int kFullBar = 1000;
/// In the order of the buttons.
constexpr const char* kButtonNames[] = {"btn_preview", "btn_ok", "btn_help"};

// A box that the layout lacks counts as empty, so the movie and the bar are still made and the
// code that uses them needs no further test.
QSize sizeOf(const Element* box) {
    return box ? QSizeF(box->width(), box->height()).toSize() : QSize(0, 0);
}

} // namespace

LujingScene::LujingScene(QByteArray encData, int totaltime, const Segments& lujingArray)
    : _encData(std::move(encData)), _totalTime(totaltime),
      _titles(Global::_data->getLujingTitleAll()), _selected{lujingArray}, _preview{lujingArray} {}

void LujingScene::load() {
    BaseScene::load();
    loadSwf("data/swf_ui/lujing_scene.swf");
}

void LujingScene::loadComplete(MovieClip* clip) {
    BaseScene::loadComplete(clip);
    clip->stopAll();
    setTextField(clip, "totaltime", VideoController::timeText(_totalTime));
    // The movie has to exist before the bar, because a selection on the bar makes select jump in
    // it.
    addMovie();
    addChooser();
    _frameTimer.everyFrame({this, &LujingScene::onFrame});
}

void LujingScene::addMovie() {
    const MovieClip* box = getMovieClip(mainMovieClip(), "swf");
    const QSize size = sizeOf(box);
    _movie = addNew<EncSprite>(size.width(), size.height());
    _movie->setPosition(box ? box->position() : QPointF());
    _movie->setClip(QRectF(QPointF(), size));
    _movie->load(_encData, false);
}

void LujingScene::addChooser() {
    MovieClip* box = getMovieClip(mainMovieClip(), "progressbar");
    const QSize size = sizeOf(box);
    _chooser = make<SelectSeekBar>(size.width(), size.height());
    _chooser->setMax(kFullBar);
    _chooser->setProgress(0);
    // Both listeners are in place before the bar gets its segments, so an event raised by that
    // step would not be missed.
    _chooser->addEventListener(CustomEvent::SELECT_RECT, this,
                               [this](const CustomEvent& e) { select(e._info.toInt()); });
    _chooser->addEventListener(CustomEvent::SELECTED_RECT, this, [this](const CustomEvent& e) {
        setTextField(mainMovieClip(), "lj_totaltime", Selection::durationText(e._info.toInt()));
    });
    _chooser->setBetweenList(_selected.segments, _totalTime);
    if (box)
        box->addChild(_chooser);
}

void LujingScene::select(int index) {
    _selected.jumpTo(index, *_movie);
    // Titles lie one place after their segments: segment 0 shows title 1. With 10 titles, segment
    // 9 has none and the former texts stay.
    if (index + 1 >= _titles.size())
        return;
    setTextField(mainMovieClip(), "title", _titles[index + 1].title);
    setTextField(mainMovieClip(), "content", _titles[index + 1].content);
}

void LujingScene::onFrame() {
    const int time = _movie->getCurTime();
    // Nothing is redrawn while the time stands still, as when the movie is stopped.
    if (std::exchange(_lastTime, time) == time)
        return;
    if (_previewing && !_preview.advance(*_movie))
        return stopPreview();
    // Outside a preview only the picked segment plays, and the movie stops at its end.
    if (!_previewing && _selected.atEnd(*_movie))
        _movie->stop();
    // At 30000 of 120000 ms the bar stands at 250 of 1000. The product is taken in 64 bits, since
    // 1000 times a time above about 2147483 ms, some 36 minutes, overflows an int. A total of 0
    // divides by 1.
    _chooser->setProgress(static_cast<int>(qint64{kFullBar} * time / std::max(_totalTime, 1)));
    setTextField(mainMovieClip(), "curtime", VideoController::timeText(time));
}

void LujingScene::keyUpHandle(const KeyEvent& e) {
    // Returns before the base class sees the key, so Back too ends just the preview and not the
    // scene.
    if (_previewing)
        return stopPreview();
    BaseScene::keyUpHandle(e);
    // The base class may have ended the scene, and before the layout is complete there is no bar
    // to take the key.
    if (hasEnded() || !_chooser)
        return;
    if (_onButtons)
        onButtonKey(e.keyCode);
    else if (e.keyCode == Key::Down)
        _onButtons = true;
    else
        _chooser->keyHandle(e);
    drawButtons();
}

void LujingScene::onButtonKey(Key key) {
    if (key == Key::Up)
        _onButtons = false;
    else if (key == Key::Left || key == Key::Right)
        _button = IndexUtil::getIndexLoop(0, _button + (key == Key::Left ? -1 : 1), kButtonCount - 1);
    else if (key == Key::Ok)
        activate();
}

void LujingScene::drawButtons() {
    // A button is lit only while the hand is on the buttons; when it goes back to the bar, all of
    // them return to frame 1, but the chosen button is remembered.
    for (int button = 0; button < kButtonCount; ++button)
        setMovieClipFrame(mainMovieClip(), kButtonNames[button], _onButtons && button == _button ? 2 : 1);
}

void LujingScene::activate() {
    if (_button == Preview)
        return startPreview();
    if (_button == Help) {
        make<LujingHelpScene>()->startScene();
        return;
    }
    // Saves the numbers of the segments that are still switched on. The result is set here only,
    // so leaving in another way does not report a save.
    Global::setUserLujingMode(Selection::visibleNumbers(_selected.segments));
    _eventInfo = true;
    endScene();
}

void LujingScene::startPreview() {
    _previewing = true;
    Global::alert("已进入预览");
    // The index is kept from falling below 0, so a preview without visible segments starts at the
    // first one.
    _preview.jumpTo(std::max(Selection::firstVisible(_preview.segments), 0), *_movie);
}

void LujingScene::stopPreview() {
    _previewing = false;
    Global::alert("已退出预览");
    _movie->stop();
}

void LujingScene::pause() {
    // The movie is made only when the layout is complete, and a pause can come before that.
    if (_movie)
        _movie->stop();
}

void LujingScene::resume() {
    pauseBgSound();
    if (_movie)
        _movie->play();
}

void LujingScene::unload() {
    if (_movie)
        _movie->unload();
    // That has let the music play again, but the character's movie still waits below.
    pauseBgSound();
    BaseScene::unload();
}
