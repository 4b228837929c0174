#pragma once

#include "dataserver/utils/PackageInstaller.h"
#include "frame/ui/dialog/BaseDialog.h"

/// Offers a newer application with its release notes. OK downloads and installs it; Back only closes the
/// dialog.
class AppUpdateDlg : public BaseDialog {
public:
    explicit AppUpdateDlg(AppPackage package);

    void keyHandle(const KeyEvent& e) override;

private:
    void load() override;
    void download();
    void showProgress(int percent);
    void scrollNotes(int lines) const;

    AppPackage _package;
    Ref<MovieClip> _dlg;
};
