#pragma once

#include "frame/ui/dialog/BaseDialog.h"

/// Borrows a view and shows it as large as the screen allows. OK or Back gives it back to its parent.
class SwfFullDlg : public BaseDialog {
public:
    explicit SwfFullDlg(BaseUI* swf) : _swf(swf) {}

    void keyHandle(const KeyEvent& e) override;

private:
    void load() override;
    void unload() override;

    Ref<BaseUI> _swf;
    Weak<Container> _lender;
    QPointF _oldPosition;
    QSizeF _oldScale;
};
