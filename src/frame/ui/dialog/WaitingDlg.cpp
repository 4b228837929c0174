/*
 * Lets all callers share one busy dialog. `_bshow` says that a wait is on, while `dialog` refers
 * weakly to the window; after Back has closed the window the flag stays set, so `show` opens no
 * other until `hide` resets both.
 */
#include "frame/ui/dialog/WaitingDlg.h"

namespace {

struct Busy {
    Weak<WaitingDlg> dialog;
    bool _bshow = false;
};

constexpr PerRun<Busy> busy;

} // namespace

void WaitingDlg::show(const Element* parent, const QString& title, MovieClip* dlg) {
    if (!std::exchange(busy->_bshow, true)) {
        const auto dialog = make<WaitingDlg>(title, dlg);
        busy->dialog = dialog;
        dialog->popUpScene(parent ? parent : Global::_uic.get());
    }
    // A null title keeps the present line, while an empty one that is not null blanks it.
    if (busy->dialog && busy->dialog->_titleTF && !title.isNull())
        busy->dialog->_titleTF->setText(title);
}

void WaitingDlg::hide() {
    if (WaitingDlg* dialog = std::exchange(*busy, {}).dialog)
        dialog->endScene();
}

void WaitingDlg::whenLeft(Action left) {
    if (WaitingDlg* dialog = busy->dialog)
        dialog->_left.push_back(std::move(left));
}

void WaitingDlg::keyUpHandle(const KeyEvent& e) {
    if (e.keyCode == Key::Back) {
        // The list is emptied before the calls, so each callback runs once, and one that registers
        // another does not disturb the loop.
        for (const Action& left : std::exchange(_left, {}))
            left();
    }
    BaseDialog::keyUpHandle(e);
}

bool WaitingDlg::isShowed() {
    return busy->_bshow;
}

void WaitingDlg::load() {
    BaseDialog::load();
    if (!_dlg)
        _dlg = MovieClip::fromLibrary("LoadingPic");
    if (!_dlg) {
        endScene();
        return;
    }
    addUI(_dlg, CENTER, CENTER);
    if (_title.isEmpty())
        return;
    _titleTF = createTextEng(_title, Global::DIALOG_TEXT_SIZE, false, Align::Center, 0xFFFFFF);
    _titleTF->setWidth(_width);
    addCaption(_titleTF, _height - 3 * _titleTF->height());
}
