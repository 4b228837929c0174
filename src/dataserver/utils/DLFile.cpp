/*
 * Runs one transfer at a time and turns its outcome into a status for the holder's callback. Both
 * the memory and the file variant end in `finish`.
 */
#include "dataserver/utils/DLFile.h"

#include "platform/core/Loop.h"

DLFile::DLFile(StatusCallback cb, bool bNoCreateFile)
    : _fcallfunc(std::move(cb)), _bNoCreateFile(bNoCreateFile) {}

void DLFile::load(const QString& url, const QString& path, Http::Limits limits, Http::Accept accept) {
    // A result still due from an earlier `load` must not be taken for that of the new one.
    dropCallbacks();
    _status = WAITING;
    const Http::Progress progress{this,
                                  [this](qint64 received, qint64 total) { _progressFun(received, total); }};
    if (_bNoCreateFile) {
        const auto keep = [this](const Bytes& body) {
            _rangeStream = body.value_or(QByteArray());
            finish(body.has_value());
        };
        Http::get(url, {this, keep}, progress, limits);
    } else if (path.isEmpty()) {
        // Posted, so that this failure too is reported after `load` has returned.
        Loop::post({this, [this] { finish(false); }});
    } else {
        Http::download(url, path, {this, &DLFile::finish}, progress, limits, std::move(accept));
    }
}

void DLFile::unload() {
    dropCallbacks();
    _fcallfunc(_status);
    _rangeStream.clear();
}

void DLFile::finish(bool complete) {
    _status = complete ? SUCCESS : FAIL;
    _fcallfunc(_status);
    _rangeStream.clear();
}
