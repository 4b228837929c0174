#pragma once

#include "dataserver/utils/DLFile.h"
#include "frame/ui/dialog/BaseDialog.h"

/// A maintenance dialog that downloads every file on the server's list that the app root folder lacks. A
/// file that fails does not stop the others, and the end says how many failed; opening it again tries them
/// once more.
class DownloadScene : public BaseDialog {
public:
    /// `base` ends in "/"; without one the installation's bulk folder is taken.
    explicit DownloadScene(const QString& base = {});

private:
    void load() override;
    void unload() override;

    void download(const QString& name, const QString& path, Http::Limits limits, DLFile::StatusCallback done,
                  Http::Accept accept = {});
    void onListDownloaded(DLFile::Status status);
    void onListRead(const Bytes& list);
    void takeEntry();
    void onEntryDownloaded(DLFile::Status status);
    void countEntry();
    void finish(const QString& prompt);

    QString _base;
    QStringList _entries;
    int _index = 0;
    int _failed = 0;
    Ref<DLFile> _download;
    Timer _step;
    Ref<MovieClip> _spinner;
    Ref<TextField> _prompt;
};
