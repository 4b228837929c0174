#pragma once

#include "frame/ui/dialog/BaseDialog.h"

/// The one busy dialog: a spinner and a title line. Back closes it, and it then stays closed until `hide`.
class WaitingDlg : public BaseDialog {
public:
    /// Opens the dialog or replaces its title. It has a title line only when the call that opens it gives
    /// one.
    static void show(const Element* parent, const QString& title = {}, MovieClip* dlg = nullptr);
    static void hide();
    /// Calls `closed` when the dialog shown now ends, by Back or by `hide`.
    static void whenClosed(Action closed);
    static bool isShowed();

    WaitingDlg(QString title, MovieClip* dlg) : _dlg(dlg), _title(std::move(title)) {}

private:
    void load() override;

    Ref<MovieClip> _dlg;
    QString _title;
    Ref<TextField> _titleTF;
};
