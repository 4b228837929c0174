#include "dataserver/utils/ZipUtil.h"

#include "dataserver/utils/AppFile.h"
#include "platform/core/Loop.h"
#include "platform/io/Zip.h"

#include <QDir>

ZipUtil::ZipUtil(const QString& zipfile) : _archive(Zip::open(zipfile)) {}

Bytes ZipUtil::getZipFile(const QString& fileName, qsizetype largest) const {
    return _archive ? _archive->read(fileName, largest) : std::nullopt;
}

quint64 ZipUtil::content() const {
    return _archive ? _archive->content() : 0;
}

quint64 ZipUtil::largestEntry() const {
    quint64 largest = 0;
    for (const QString& name : names())
        largest = std::max(largest, _archive->size(name).value_or(0));
    return largest;
}

QStringList ZipUtil::names() const {
    return _archive ? _archive->names() : QStringList();
}

void ZipUtil::unZip(const QString& root) {
    if (!_archive)
        return;
    dropCallbacks();
    beginErrand();
    _target = QDir::cleanPath(root.isEmpty() ? AppFile::getAppRoot() : Files::resolve(root));
    _index = 0;
    _placed.clear();
    // A guarded archive is refused whole, before anything is written.
    if (guard && largestEntry() > guard->largest) {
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
        if (!path)
            continue;
        const QString relative = path->sliced(_target.size() + 1);
        if (guard && guard->keepsOut(relative))
            continue;
        if (name.endsWith('/')) {
            if (!Files::createFolder(*path))
                return Loop::post({this, [this] { onExtracted(false); }});
            continue;
        }
        _database.reset();
        _writing = relative;
        if (guard && relative.endsWith(".db", Qt::CaseInsensitive))
            _database.emplace(*path + ".unpacked", *path);
        const QString target = _database ? _database->first : *path;
        return Loop::compute<bool>(
            [archive = _archive, name, target] { return archive->extract(name, target); },
            {this, &ZipUtil::onExtracted});
    }
    Loop::post({this, &ZipUtil::reportEnd});
}

void ZipUtil::onExtracted(bool written) {
    bool placed = written;
    if (const auto database = std::exchange(_database, std::nullopt); database && written && guard)
        placed = guard->places(database->first, database->second);
    if (const QString entry = std::exchange(_writing, {}); placed && !entry.isEmpty())
        _placed.append(entry);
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
