#pragma once

#include "dataserver/utils/DLFile.h"

/// What the server says of an application package.
struct AppPackage {
    QString version, info, url;
};

/// Downloads one application package at a time, checks its signature and hands it to the device. It goes on
/// when the dialog that started it has closed.
class PackageInstaller : public Object {
public:
    static PackageInstaller& getInstance();

    /// Does nothing while a package is under way.
    void start(const AppPackage& package);

    Callback<void(int percent)> progressed;
    Action downloaded;
    /// After the toast that tells of a failed check.
    Action rejected;

private:
    void onDownloaded(DLFile::Status status);
    void check(const Bytes& signature);
    void finish(bool genuine);

    AppPackage _package;
    /// Held until the package has been installed or given up.
    Ref<DLFile> _download;
};
