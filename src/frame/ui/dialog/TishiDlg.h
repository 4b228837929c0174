#pragma once

#include "frame/ui/dialog/BaseDialog.h"

/// Asks whether to review more. Its result is true for Right and false for Back.
class TishiDlg : public BaseDialog {
public:
    static constexpr auto TVSTR = "新学内容复习完了，按右键，复习更多！";
    static constexpr auto TVSTR2 = "已学内容复习完了，按右键，继续复习！";

    explicit TishiDlg(QString str = TVSTR) : _text(std::move(str)) {}

    void keyHandle(const KeyEvent& e) override;

private:
    void load() override;

    QString _text;
};
