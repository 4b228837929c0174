/*
 * Shows a new version's number and notes and, on OK, hands the package to the shared installer.
 * The installer reports back through three callbacks bound to this dialog, which drive the button:
 * a percentage while downloading, a text while installing, and the offering frame again after a
 * rejection, from where OK can start anew.
 */
#include "dataserver/ui/dialog/AppUpdateDlg.h"

namespace {

constexpr int kOffering = 1, kWorking = 2;

} // namespace

AppUpdateDlg::AppUpdateDlg(AppPackage package) : _package(std::move(package)) {
    onDrawBackground(0x222222, 0.5);
}

void AppUpdateDlg::load() {
    BaseDialog::load();
    _dlg = MovieClip::fromLibrary("AppUpdateDialog");
    if (!_dlg) {
        endScene();
        return;
    }
    addUI(_dlg, _width / 2.0, _height / 2.0);
    setMovieClipFrame(_dlg, "ok_btn", kOffering);
    setTextField(_dlg, "title", "发现新版本" + _package.version);
    setTextField(_dlg, "content", _package.info);
}

void AppUpdateDlg::keyHandle(const KeyEvent& e) {
    if (!e.isUp())
        return;
    switch (e.keyCode) {
    case Key::Up: scrollNotes(-1); break;
    case Key::Down: scrollNotes(1); break;
    case Key::Ok: download(); break;
    case Key::Back: endScene(); break;
    default: break;
    }
}

void AppUpdateDlg::scrollNotes(int lines) const {
    if (TextField* notes = getTextField(_dlg, "content"))
        notes->setScrollV(notes->scrollV() + lines);
}

void AppUpdateDlg::download() {
    setMovieClipFrame(_dlg, "ok_btn", kWorking);
    PackageInstaller& installer = PackageInstaller::getInstance();
    // The callbacks are in place before `start`, so that none of its reports is missed.
    installer.progressed = {this, &AppUpdateDlg::showProgress};
    installer.downloaded = {this, [this] { setTextField(_dlg, "ok_btn.tf_msg", "正在安装..."); }};
    installer.rejected = {this, [this] { setMovieClipFrame(_dlg, "ok_btn", kOffering); }};
    installer.start(_package);
}

void AppUpdateDlg::showProgress(int percent) {
    // Only "%1" is a placeholder; the last "%" stays, so 42 reads "正在下载42%".
    setTextField(_dlg, "ok_btn.tf_msg", QString("正在下载%1%").arg(percent));
    // The percentage itself is the frame number of the bar.
    setMovieClipFrame(_dlg, "ok_btn.bg", percent);
}
