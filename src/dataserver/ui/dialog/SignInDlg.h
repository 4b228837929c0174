#pragma once

#include "dataserver/controller/LoginController.h"
#include "frame/ui/ExitConfirmation.h"
#include "frame/ui/dialog/BaseDialog.h"

/// The dialog in which the teacher types the institution's code. Its result is the accepted request, a
/// `Ref<PostPHP>`, or false.
class SignInDlg : public BaseDialog {
public:
    /// With `bReturn` Back closes the dialog; without it Back, pressed twice, quits the player.
    explicit SignInDlg(bool bReturn = false) : _bReturn(bReturn) {}

    void keyHandle(const KeyEvent& e) override;

private:
    enum class Spot { Code, Button };

    void load() override;
    void unload() override;

    void focus(Spot spot);
    void onKeyUp(Key key);
    void onBack();
    void login();
    void loginSuccess(PostPHP* request);
    void loginError(const QString& message, LoginController::FailureType type);

    bool _bReturn;
    ExitConfirmation _exit;
    Spot _spot = Spot::Code;
    Ref<MovieClip> _panel;
    Ref<TextField> _code;
    Ref<MovieClip> _button;
    Ref<LoginController> _controller;
};
