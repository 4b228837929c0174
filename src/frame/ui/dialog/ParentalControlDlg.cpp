/*
 * Counts an unbroken run of one configured key. `load` shows the instruction with the key and the
 * number, both taken from the same settings that `keyHandle` checks, and the result is left in
 * `_eventInfo` before the scene ends.
 */
#include "frame/ui/dialog/ParentalControlDlg.h"

#include "frame/Installation.h"

namespace {

QString instruction() {
    const Installation& settings = Installation::current();
    const QMap<Key, QString> arrows{
        {Key::Left, "左"}, {Key::Right, "右"}, {Key::Up, "上"}, {Key::Down, "下"}};
    return QString("请连续按 %1 次遥控器的“%2”键")
        .arg(settings.unlockPresses)
        .arg(arrows[settings.unlockKey]);
}

} // namespace

void ParentalControlDlg::load() {
    BaseDialog::load();
    const auto lock = MovieClip::fromLibrary("StudyTimeDialog");
    if (!lock) {
        endScene();
        return;
    }
    // Frames count from 1, so the default variant 1 shows frame 2.
    lock->gotoAndStop(_variant + 1);
    if (TextField* forRemote = setTextField(lock, "tv_txt", instruction()))
        forRemote->setVisible(true);
    if (TextField* forPhone = getTextField(lock, "phone_txt"))
        forPhone->setVisible(false);
    addUI(lock, CENTER, CENTER);
}

void ParentalControlDlg::keyHandle(const KeyEvent& e) {
    if (!e.isUp())
        return;
    const Installation& settings = Installation::current();
    // A wrong key starts the run over: where three presses are needed, two right, one wrong and
    // one right leave the count at 1.
    _presses = e.keyCode == settings.unlockKey ? _presses + 1 : 0;
    const bool unlocked = _presses >= settings.unlockPresses;
    if (unlocked || e.keyCode == Key::Back) {
        _eventInfo = unlocked;
        endScene();
    }
}
