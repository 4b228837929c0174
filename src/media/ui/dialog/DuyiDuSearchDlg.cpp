/*
 * Moves the focus between an input field and a search button. Only OK on the button puts the typed
 * text into _eventInfo; Back ends the scene without touching it.
 */
#include "media/ui/dialog/DuyiDuSearchDlg.h"

#include "platform/input/Keypad.h"

void DuyiDuSearchDlg::load() {
    BaseDialog::load();
    loadSwf("data/swf_ui/duyidu_search.swf");
}

void DuyiDuSearchDlg::loadComplete(MovieClip* clip) {
    BaseDialog::loadComplete(clip);
    _input = getTextField(clip, "input_text");
    if (!_input)
        return loadError();
    _input->setInput({});
    focus(Spot::Input);
}

// Changes the button's frame and the keypad's target together, so that the two agree with _spot.
void DuyiDuSearchDlg::focus(Spot spot) {
    _spot = spot;
    setMovieClipFrame(mainMovieClip(), "search_btn", spot == Spot::Button ? 2 : 1);
    Keypad::focus(spot == Spot::Input ? _input.get() : nullptr);
}

void DuyiDuSearchDlg::keyHandle(const KeyEvent& e) {
    // Keys act on release. Until the field has been found only Back works, so the dialog can be
    // left while loading.
    if (!e.isUp() || (!_input && e.keyCode != Key::Back))
        return;
    if (e.keyCode == Key::Back) {
        endScene();
    } else if (e.keyCode == Key::Right) {
        focus(Spot::Button);
    } else if (e.keyCode == Key::Ok && _spot == Spot::Button) {
        _eventInfo = _input->text();
        endScene();
    } else if (e.keyCode == Key::Ok || e.keyCode == Key::Left) {
        focus(Spot::Input);
    }
}

void DuyiDuSearchDlg::unload() {
    Keypad::focus(nullptr);
    BaseDialog::unload();
}
