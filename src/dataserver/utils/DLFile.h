#pragma once

#include "platform/io/Http.h"

/// The download of one whole file, to a path or into memory. It ends when its holder lets go of it.
class DLFile : public Object {
public:
    enum Status { NONE, INIT, WAITING, FAIL, SUCCESS };
    using StatusCallback = Callback<void(Status)>;

    explicit DLFile(StatusCallback cb = {}, bool bNoCreateFile = false);

    /// What is at `path` is replaced only by the complete file, and only when `accept`, if given, takes it;
    /// otherwise the download fails. An empty path fails, unless in memory.
    void load(const QString& url, const QString& path = {}, Http::Limits limits = {},
              Http::Accept accept = {});
    /// Reports the status once more and closes the transfer. To cancel, set the status to `NONE` first.
    void unload();

    Status _status = NONE;
    Http::Progress _progressFun;
    /// In memory: the body, while the callback for `SUCCESS` runs.
    QByteArray _rangeStream;

private:
    void finish(bool complete);

    StatusCallback _fcallfunc;
    bool _bNoCreateFile;
};
