/*
 * Takes an application package through download, signature fetch, check and installation, one
 * callback leading to the next. start stores the package, from which the later steps rebuild the
 * file path and the signature's address. _download doubles as the busy mark: it stays set through
 * the check, though the transfer is over, until a failed download or finish clears it.
 */
#include "dataserver/utils/PackageInstaller.h"

#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/Ceilings.h"
#include "frame/Installation.h"
#include "frame/ui/Global.h"
#include "platform/core/Loop.h"
#include "platform/io/Signature.h"

PackageInstaller& PackageInstaller::getInstance() {
    return perRun<PackageInstaller>();
}

void PackageInstaller::start(const AppPackage& package) {
    if (_download)
        return;
    _package = package;
    _download = make<DLFile>(DLFile::StatusCallback{this, &PackageInstaller::onDownloaded});
    _download->_progressFun = {this, [this](qint64 loaded, qint64 total) {
                                   progressed(total > 0 ? static_cast<int>(loaded * 100 / total) : 0);
                               }};
    progressed(0);
    _download->load(package.url, AppFile::getApkPath(package.version), Ceilings::kAppPackage);
}

void PackageInstaller::onDownloaded(DLFile::Status status) {
    if (status != DLFile::SUCCESS) {
        _download = nullptr;
        Global::alert("下载APK失败！");
        return;
    }
    downloaded();
    Http::get(_package.url + ".sig", {this, &PackageInstaller::check}, {}, Ceilings::kList);
}

void PackageInstaller::check(const Bytes& signature) {
    Files::fetch(AppFile::getApkPath(_package.version),
                 {this, [this, signature](const Bytes& package) {
                      const QByteArray key = Installation::current().updateKey;
                      // A package or signature that could not be had counts as a failed check. The
                      // lambda works on its own copies of the key and both byte arrays.
                      Loop::compute<bool>(
                          [=] { return package && signature && isSignedBy(key, *package, *signature); },
                          {this, &PackageInstaller::finish});
                  }});
}

void PackageInstaller::finish(bool genuine) {
    // Cleared before rejected runs, so that its handler can call start again at once.
    _download = nullptr;
    const QString path = AppFile::getApkPath(_package.version);
    if (genuine) {
        Global::installApp(path);
        return;
    }
    Files::remove(path);
    Global::alert("安装包未通过校验，按 OK 键重新下载");
    rejected();
}
