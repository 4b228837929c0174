/*
 * Lets the user tick one of three selections, or edit the third, and closes when no key comes for
 * a while. `_row` is the highlight and `_mode` the ticked selection; OK brings the two together,
 * and `drawFace` redraws everything from them. A choice goes into `Global::_lujingMode` first and
 * is then stored, at once for a plain row but only after a saved edit for the set button.
 */
#include "characters/ui/dialog/LujingSetDlg.h"

#include "characters/app/LujingScene.h"
#include "characters/utils/Selection.h"

namespace {

constexpr int kCountdown = 5;
constexpr int kSecond = 1000;

} // namespace

LujingSetDlg::LujingSetDlg(QByteArray encData, int totaltime, Segments betweenInfos)
    : _encData(std::move(encData)), _totalTime(totaltime),
      _segments(std::move(betweenInfos)), _selections{_MODE1_ARRAY, _MODE2_ARRAY,
                                                      Global::getUserLujingMode()},
      _countdown(kCountdown) {
    // A selection that matches neither leaves Mode1 ticked. If the user's own list equals the
    // second one, the second is ticked, as it is compared first.
    if (Global::_lujingMode == _selections[Mode2])
        _mode = Mode2;
    else if (Global::_lujingMode == _selections[UserMode])
        _mode = UserMode;
    _row = _mode;
}

void LujingSetDlg::load() {
    BaseDialog::load();
    _face = MovieClip::fromLibrary("LujingDialog");
    if (_face)
        _face->stopAll();
    addUI(_face, CENTER, CENTER);
    _timer.repeat(kSecond, {this, &LujingSetDlg::onSecond});
    drawFace();
}

void LujingSetDlg::drawFace() {
    for (int mode = Mode1; mode <= UserMode; ++mode) {
        // The clips count from 1, so mode 0 fills "totaltime1" and "mode1".
        const QString number = QString::number(mode + 1);
        const QString total = Selection::durationText(Selection::totalOf(_segments, _selections[mode]));
        setTextField(_face, "totaltime" + number, total);
        // On the OK button no mode matches, and this text keeps the total of the row highlighted
        // before.
        if (mode == _row)
            setTextField(_face, "lj_totaltime", total);
        const MovieClip* row =
            setMovieClipFrame(_face, "mode" + number, mode == _row && !onSetButton() ? 2 : 1);
        if (MovieClip* tick = getMovieClip(row, "visible_mc"))
            tick->setVisible(mode == _mode);
    }
    setMovieClipFrame(_face, "btn_set", onSetButton() ? 2 : 1);
    setMovieClipFrame(_face, "btn_ok", _row == OkButton ? 2 : 1);
    setTextField(_face, "totaltime", Selection::durationText(_totalTime));
}

void LujingSetDlg::onSecond() {
    if (_editing)
        return;
    // From 5, five ticks show "4s" down to "0s", and the sixth closes the dialog.
    if (--_countdown < 0)
        endScene();
    else
        setTextField(_face, "sub_time", QString("%1s").arg(_countdown));
}

void LujingSetDlg::keyHandle(const KeyEvent& e) {
    // Repeated downs keep the flag, and the key-up clears it and is swallowed too. Any other key
    // ends this state at once.
    if (_openingPress && e.keyCode == Key::Down) {
        // The rest of that press must neither move the highlight nor outlast the dialog.
        _openingPress = e.isDown();
        _countdown = kCountdown;
        return;
    }
    _openingPress = false;
    BaseDialog::keyHandle(e);
}

void LujingSetDlg::keyUpHandle(const KeyEvent& e) {
    BaseDialog::keyUpHandle(e);
    if (e.keyCode == Key::Ok)
        return activate();
    if (e.keyCode == Key::Up || e.keyCode == Key::Down)
        _row = std::clamp<int>(_row + (e.keyCode == Key::Up ? -1 : 1), Mode1, OkButton);
    else if ((e.keyCode == Key::Left || e.keyCode == Key::Right) && _row == UserMode)
        _setChosen = !_setChosen;
    else
        return;
    drawFace();
    _countdown = kCountdown;
}

void LujingSetDlg::activate() {
    // The first OK on a row ticks it and a second one closes. The set button is left out, so that
    // it opens the editor even when its row is already ticked.
    if (_row == OkButton || (_row == _mode && !onSetButton())) {
        endScene();
        return;
    }
    _mode = _row;
    _countdown = kCountdown;
    drawFace();
    Global::_lujingMode = _selections[_mode];
    if (onSetButton())
        openEditor();
    else
        store();
}

void LujingSetDlg::store() {
    Global::saveLujingMode();
    dispatchEvent(CustomEvent(CustomEvent::LUJINGMODE_SET));
}

void LujingSetDlg::openEditor() {
    Selection::applyMode(_segments);
    // Stops `onSecond` from counting, so that this dialog does not end beneath the editor.
    _editing = true;
    make<LujingScene>(_encData, _totalTime, _segments)->startScene({this, &LujingSetDlg::onEditorEnded});
}

void LujingSetDlg::onEditorEnded(const QVariant& saved) {
    _editing = false;
    if (!saved.toBool())
        return;
    // Read again, because the editor has changed the stored list; the totals are then drawn from
    // the new one.
    Global::_lujingMode = _selections[UserMode] = Global::getUserLujingMode();
    drawFace();
    store();
}
