#pragma once

#include "frame/ui/dialog/BaseDialog.h"

/// Asks whether to log out; its result is true for yes. The focus starts on "取消".
class LogoutDlg : public BaseDialog {
private:
    void load() override;
    void keyUpHandle(const KeyEvent& e) override;

    void focusOn(bool confirm);

    Ref<MovieClip> _dlg;
    bool _onConfirm = false;
};
