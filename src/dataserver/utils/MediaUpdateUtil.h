#pragma once

#include "dataserver/utils/DLFile.h"
#include "dataserver/utils/ZipUtil.h"

/// Downloads every data package that is newer than the installed data and unpacks it into the app root
/// folder, showing its progress in the busy dialog. It need not be held meanwhile.
class MediaUpdateUtil : public Errand {
public:
    void load();

    /// Called once: true when packages were installed, false when there were none or the update failed.
    Callback<void(bool)> completeListener;

    /// The busy dialog's titles for package `k` of `n`.
    static QString downloadTitle(qint64 loaded, qint64 total, int k, int n);
    static QString unpackTitle(int done, int total, int k, int n);
    /// The installed data version, or 0 when a file that its packages brought has gone.
    static int installedVersion();
    /// What a data package may not bring, and how it brings a database.
    static ZipUtil::Guard packageGuard();

private:
    struct Package {
        QString address;
        QString path;
    };

    int count() const { return static_cast<int>(_packages.size()); }
    void onList(const Bytes& reply);
    void download();
    void onDownloaded(DLFile::Status status);
    void unpack();
    void onUnpacking(int done, int total);
    /// Removes the archive unpacked or refused, and goes on with the next.
    void next();
    void fail();
    void finish(bool installed);

    QList<Package> _packages;
    int _index = 0;
    /// Archives downloaded and not yet removed, from the first.
    int _downloaded = 0;
    int _highestVersion = 0;
    bool _refused = false;
    QStringList _brought;
    Ref<DLFile> _download;
    Ref<ZipUtil> _zip;
};
