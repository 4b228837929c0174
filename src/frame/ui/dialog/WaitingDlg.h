#pragma once

#include "frame/ui/dialog/BaseDialog.h"

/// The one busy dialog: a spinner and a title line. Back closes it, and it then stays closed until `hide`.
class WaitingDlg : public BaseDialog {
public:
    /// Opens the dialog or replaces its title. It has a title line only when the call that opens it gives
    /// one.
    static void show(const Element* parent, const QString& title = {}, MovieClip* dlg = nullptr);
    static void hide();
    /// Calls `left` when Back closes the dialog shown now; a `hide`, by whoever shares the dialog, does not.
    static void whenLeft(Action left);
    static bool isShowed();

    WaitingDlg(QString title, MovieClip* dlg) : _dlg(dlg), _title(std::move(title)) {}

private:
    void load() override;
    void keyUpHandle(const KeyEvent& e) override;

    Ref<MovieClip> _dlg;
    QString _title;
    Ref<TextField> _titleTF;
    std::vector<Action> _left;
};
