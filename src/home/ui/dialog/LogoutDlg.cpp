#include "home/ui/dialog/LogoutDlg.h"

#include "frame/utils/SoundPlayer.h"

void LogoutDlg::load() {
    BaseDialog::load();
    _dlg = MovieClip::fromLibrary("LogoutDialog");
    addUI(_dlg, CENTER, CENTER);
    focusOn(false);
}

void LogoutDlg::focusOn(bool confirm) {
    _onConfirm = confirm;
    setMovieClipFrame(_dlg, "confirm", confirm ? 2 : 1);
    setMovieClipFrame(_dlg, "cancel", confirm ? 1 : 2);
}

void LogoutDlg::keyUpHandle(const KeyEvent& e) {
    if (e.keyCode == Key::Left || e.keyCode == Key::Right) {
        focusOn(!_onConfirm);
        SoundPlayer::playSelect();
    } else if (e.keyCode == Key::Ok || e.keyCode == Key::Back) {
        _eventInfo = e.keyCode == Key::Ok && _onConfirm;
        endScene();
    }
}
