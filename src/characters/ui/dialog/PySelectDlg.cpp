/*
 * Lists the readings of a character beside a help button with a sliding panel. Left and Right
 * choose between button and list through `_onHelp`, and Up and Down move `_index` within the list.
 * OK acts on whichever has the highlight: it slides the panel, plays a reading, or ends the dialog
 * with the one that equals `_studyPy`.
 */
#include "characters/ui/dialog/PySelectDlg.h"

#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "platform/display/Tween.h"

namespace {

constexpr int kItemsLeft = 700;
constexpr double kHelpHiddenY = 370;
constexpr double kHelpShownY = 190;
constexpr double kSlideSeconds = 0.4;

} // namespace

// `_index` is worked out from the members, which are declared before it and so already filled; the
// parameters have been moved from. A reading that is not in the list gives -1, which becomes 0.
PySelectDlg::PySelectDlg(QString py, QString hz, QStringList pyAll, QString studyPy)
    : _py(std::move(py)), _hz(std::move(hz)), _pyAll(std::move(pyAll)), _studyPy(std::move(studyPy)),
      _index(std::max(static_cast<int>(_pyAll.indexOf(_py)), 0)) {}

void PySelectDlg::load() {
    BaseDialog::load();
    _face = MovieClip::fromLibrary("PySelectDialog");
    addUI(_face, _width / 2.0, _height / 2.0);
    setTextField(_face, "py", _py);
    setTextField(_face, "hz", _hz);
    addItems();
    drawFocus();
}

void PySelectDlg::addItems() {
    const auto column = make<Container>();
    double y = 0;
    for (const QString& reading : std::as_const(_pyAll)) {
        const auto item = MovieClip::fromLibrary("PySelectItem");
        // Without the library clip no column is added and `_items` stays empty, so `drawFocus` has
        // no item to mark.
        if (!item)
            return;
        setTextField(item, "py", reading);
        if (MovieClip* tag = getMovieClip(item, "mc_tag"))
            tag->setVisible(reading == _studyPy);
        item->setY(y);
        // Items 60 high would stand at 0, 84 and 168.
        y += item->height() + ITEM_SPACE;
        column->addChild(item);
        _items << item;
    }
    addUI(column, kItemsLeft, CENTER);
}

void PySelectDlg::drawFocus() {
    setMovieClipFrame(_face, "btn_help", _onHelp ? 2 : 1);
    for (int i = 0; i < _items.size(); ++i)
        _items[i]->gotoAndStop(!_onHelp && i == _index ? 2 : 1);
}

void PySelectDlg::keyUpHandle(const KeyEvent& e) {
    // Back is taken here before the base class sees it, so it closes the open panel and not the
    // dialog.
    if (e.keyCode == Key::Back && _onHelp && _helpShown)
        return slideHelp(false);
    BaseDialog::keyUpHandle(e);
    switch (e.keyCode) {
    case Key::Left: _onHelp = true; break;
    case Key::Right: _onHelp = false; break;
    case Key::Up: step(-1); break;
    case Key::Down: step(1); break;
    // Returns without drawing, since OK moves no highlight and may have ended the dialog.
    case Key::Ok: return activate();
    default: return;
    }
    drawFocus();
}

void PySelectDlg::step(int distance) {
    if (_onHelp)
        return;
    _index = IndexUtil::getIndexLoop(0, _index + distance, static_cast<int>(_pyAll.size()) - 1);
    setTextField(_face, "py", _pyAll.value(_index));
    SoundPlayer::playSelect();
}

void PySelectDlg::slideHelp(bool shown) {
    // Changes at once and not after the slide, so an OK in the middle of it sends the panel back.
    _helpShown = shown;
    if (MovieClip* panel = getMovieClip(_face, "mc_ts"))
        Tween::to(panel, kSlideSeconds, {.y = shown ? kHelpShownY : kHelpHiddenY});
}

void PySelectDlg::activate() {
    if (_onHelp)
        return slideHelp(!_helpShown);
    const QString reading = _pyAll.value(_index);
    // Any other reading is only played, and the list stays open.
    if (reading != _studyPy)
        return _player.play(reading);
    _eventInfo = reading;
    endScene();
}

void PySelectDlg::unload() {
    _player.close();
    BaseDialog::unload();
}
