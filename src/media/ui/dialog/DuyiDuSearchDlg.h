#pragma once

#include "frame/ui/dialog/BaseDialog.h"

/// Asks for a part of a title. The result is the typed text, or null.
class DuyiDuSearchDlg : public BaseDialog {
public:
    void keyHandle(const KeyEvent& e) override;

private:
    enum class Spot { Input, Button };

    void load() override;
    void loadComplete(MovieClip* clip) override;
    void unload() override;

    void focus(Spot spot);

    Ref<TextField> _input;
    Spot _spot = Spot::Input;
};
