#pragma once

#include "frame/ui/dialog/BaseDialog.h"

/// Chooses how the final "o" is pronounced. Every change is stored at once; Down opens the help page.
class SpeakSetDlg : public BaseDialog {
private:
    void load() override;
    void keyUpHandle(const KeyEvent& e) override;

    void choose(int index);
    void showMode() const;

    int _index = 0;
    Ref<MovieClip> _dlg;
};
