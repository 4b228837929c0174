#pragma once

#include "frame/ui/dialog/BaseDialog.h"

/// The lock that keeps children out of the user centre. Its result is true once the configured arrow has been
/// pressed the configured number of times in a row, and false for Back.
class ParentalControlDlg : public BaseDialog {
public:
    /// `variant` counts the frames of the lock's clip from 0.
    explicit ParentalControlDlg(int variant = 1) : _variant(variant) {}

    void keyHandle(const KeyEvent& e) override;

private:
    void load() override;

    int _variant;
    int _presses = 0;
};
