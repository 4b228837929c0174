/*
 * Shows the text in a `TishiBox` without its veil, since the dialog draws one already, and ends at
 * once if the box is incomplete.
 */
#include "frame/ui/dialog/TishiDlg.h"

#include "frame/ui/TishiBox.h"

void TishiDlg::load() {
    BaseDialog::load();
    if (!addNew<TishiBox>(_text, false)->isComplete())
        endScene();
}

void TishiDlg::keyHandle(const KeyEvent& e) {
    if (e.isUp() && (e.keyCode == Key::Right || e.keyCode == Key::Back)) {
        _eventInfo = e.keyCode == Key::Right;
        endScene();
    }
}
