#pragma once

#include "dataserver/entry/PyEntry.h"
#include "frame/ui/dialog/BaseDialog.h"

/// The picture of how the lips and the tongue make a pinyin, with its explanation.
class PyTalkImageDlg : public BaseDialog {
public:
    explicit PyTalkImageDlg(const QString& py);

private:
    void load() override;
    void keyUpHandle(const KeyEvent& e) override;

    std::optional<PyEntry> _pyInfo;
    Ref<TextField> _text;
};
