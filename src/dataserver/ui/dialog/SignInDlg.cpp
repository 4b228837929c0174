/*
 * Takes the institution's code from the keypad and has a `LoginController` check it. Keys move
 * between two spots, the code field and the button, and `focus` keeps the keypad, the focus mark
 * and the button's frame in step with the current spot. During a check the keys are switched off;
 * success ends the dialog with the request as its result, and failure switches them on again for
 * another try.
 */
#include "dataserver/ui/dialog/SignInDlg.h"

#include "dataserver/utils/PostPHP.h"
#include "frame/qiko.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "frame/utils/FocusUtil.h"
#include "platform/display/Display.h"
#include "platform/input/Keypad.h"
#include "platform/text/TextField.h"

namespace {

constexpr int kLongestCode = 16;
constexpr int kCodeSize = 52;
constexpr int kAboveKeypad = -200;
constexpr int kNormal = 1, kPressed = 2;

} // namespace

void SignInDlg::load() {
    _panel = MovieClip::fromLibrary("OrgLoginDialog");
    _code = getTextField(_panel, "org_code");
    _button = getMovieClip(_panel, "login_btn");
    if (!_code || !_button) {
        endScene();
        return;
    }
    addUI(_panel, CENTER, CENTER);
    Global::setTextFieldStyle(_code, kLongestCode, false, "0-9a-zA-Z", kCodeSize);
    Display::root().addEventListener(Keypad::SHOWN, this, [this] { _panel->setY(kAboveKeypad); });
    // `centred` is read when the listener is made, so this must come after `addUI` has placed the
    // panel and before the keypad first moves it.
    Display::root().addEventListener(Keypad::HIDDEN, this,
                                     [this, centred = _panel->y()] { _panel->setY(centred); });
    focus(Spot::Code);
}

void SignInDlg::unload() {
    Keypad::focus(nullptr);
    BaseDialog::unload();
}

// Only one of the keypad and the button is active at a time. Calling it for the current spot is
// useful too: OK on the code field gives the keypad its field again.
void SignInDlg::focus(Spot spot) {
    _spot = spot;
    _button->gotoAndStop(kNormal);
    Keypad::focus(spot == Spot::Code ? _code.get() : nullptr);
    if (spot == Spot::Code) {
        FocusUtil::removeFocus();
    } else {
        FocusUtil::setFocus(_button);
        _button->gotoAndPlay(kNormal);
    }
}

void SignInDlg::keyHandle(const KeyEvent& e) {
    if (!_bKeyFlg)
        return;
    // The pressed frame also appears while the code field is the current spot. Releasing OK then
    // leads to `focus` or `login`, and both put the button back to its normal frame.
    if (e.isUp())
        onKeyUp(e.keyCode);
    else if (e.keyCode == Key::Ok)
        _button->gotoAndStop(kPressed);
}

void SignInDlg::onKeyUp(Key key) {
    if (key == Key::Back)
        onBack();
    else if (_spot == Spot::Code && (key == Key::Right || key == Key::Down))
        focus(Spot::Button);
    else if (_spot == Spot::Button && key == Key::Ok)
        login();
    else if ((_spot == Spot::Code && key == Key::Ok) ||
             (_spot == Spot::Button && (key == Key::Left || key == Key::Up)))
        focus(Spot::Code);
}

void SignInDlg::onBack() {
    if (_bReturn) {
        _eventInfo = false;
        endScene();
    } else if (_exit.press()) {
        qiko::_this->dispatchEvent(CustomEvent(CustomEvent::EXIT_APP));
    }
}

void SignInDlg::login() {
    _button->gotoAndStop(kNormal);
    if (_code->text().isEmpty())
        return Global::alert(Global::STR_USERORPASSWD_NULL);
    WaitingDlg::show(this, Global::STR_LOGINING);
    // Keeps a second OK or a Back from acting before the reply; `loginError` undoes it.
    _bKeyFlg = false;
    _controller = make<LoginController>(LoginController::Success{this, &SignInDlg::loginSuccess},
                                        LoginController::Failure{this, &SignInDlg::loginError});
    _controller->login(_code->text());
}

void SignInDlg::loginSuccess(PostPHP* request) {
    WaitingDlg::hide();
    Global::setAccount(_code->text());
    // The `Ref` in the result holds the request after this callback has returned.
    _eventInfo = QVariant::fromValue(Ref<PostPHP>(request));
    endScene();
}

void SignInDlg::loginError(const QString& message, LoginController::FailureType /*type*/) {
    WaitingDlg::hide();
    // An empty message means that the dialog just becomes usable again, without an alert.
    if (!message.isEmpty())
        Global::alert(message);
    _bKeyFlg = true;
}
