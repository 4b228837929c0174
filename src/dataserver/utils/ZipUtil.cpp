#include "dataserver/utils/ZipUtil.h"

#include "dataserver/utils/AppFile.h"
#include "platform/core/Loop.h"
#include "platform/io/Zip.h"

ZipUtil::ZipUtil(const QString& zipfile) : _archive(Zip::open(zipfile)) {}

Bytes ZipUtil::getZipFile(const QString& fileName, qsizetype largest) const {
    return _archive ? _archive->read(fileName, largest) : std::nullopt;
}

quint64 ZipUtil::content() const {
    return _archive ? _archive->content() : 0;
}

QStringList ZipUtil::names() const {
    return _archive ? _archive->names() : QStringList();
}

void ZipUtil::unZip(const QString& root) {
    if (!_archive)
        return;
    dropCallbacks();
    beginErrand();
    _target = root.isEmpty() ? AppFile::getAppRoot() : Files::resolve(root);
    _index = 0;
    // A guarded archive is refused whole, before anything is written.
    if (guard && std::ranges::any_of(_archive->names(), [this](const QString& name) {
            return _archive->size(name).value_or(0) > guard->largest;
        })) {
        _index = total();
        return Loop::post({this, [this] { onExtracted(false); }});
    }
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
        } else if (path && guard && guard->keepsOut(name)) {
            continue;
        } else if (path) {
            _database.reset();
            if (guard && name.endsWith(".db"))
                _database.emplace(*path + ".unpacked", *path);
            const QString target = _database ? _database->first : *path;
            return Loop::compute<bool>(
                [archive = _archive, name, target] { return archive->extract(name, target); },
                {this, &ZipUtil::onExtracted});
        }
    }
    Loop::post({this, &ZipUtil::reportEnd});
}

void ZipUtil::onExtracted(bool written) {
    if (const auto database = std::exchange(_database, std::nullopt); database && written && guard)
        guard->places(database->first, database->second);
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
