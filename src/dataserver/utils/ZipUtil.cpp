#include "dataserver/utils/ZipUtil.h"

#include "dataserver/utils/AppFile.h"
#include "platform/core/Loop.h"
#include "platform/io/Zip.h"

ZipUtil::ZipUtil(const QString& zipfile) : _archive(Zip::open(zipfile)) {}

Bytes ZipUtil::getZipFile(const QString& fileName) const {
    return _archive ? _archive->read(fileName) : std::nullopt;
}

void ZipUtil::unZip(const QString& root) {
    if (!_archive)
        return;
    dropCallbacks();
    beginErrand();
    _target = root.isEmpty() ? AppFile::getAppRoot() : Files::resolve(root);
    _index = 0;
    takeEntries();
}

void ZipUtil::close() {
    _archive = nullptr;
    if (!_target.isEmpty())
        endErrand();
}

int ZipUtil::total() const {
    return static_cast<int>(_archive->names().size());
}

void ZipUtil::takeEntries() {
    while (_index < total()) {
        const QString name = _archive->names()[_index++];
        const auto path = Files::inside(_target, name);
        if (path && name.endsWith('/')) {
            if (!Files::createFolder(*path))
                return Loop::post({this, [this] { onExtracted(false); }});
        } else if (path) {
            return Loop::compute<bool>(
                [archive = _archive, name, path] { return archive->extract(name, *path); },
                {this, &ZipUtil::onExtracted});
        }
    }
    Loop::post({this, &ZipUtil::reportEnd});
}

void ZipUtil::onExtracted(bool written) {
    if (!written) {
        endErrand();
        return unZipFailed();
    }
    if (_index == total())
        return reportEnd();
    unZipProgress(_index, total());
    if (_archive)
        takeEntries();
}

void ZipUtil::reportEnd() {
    endErrand();
    std::exchange(unZipProgress, nullptr)(total(), total());
}
