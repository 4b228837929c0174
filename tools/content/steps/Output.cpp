/*
 * Takes finished bytes from the steps and writes them below two root folders, refusing a path that
 * leads out or is made twice. What is meant for the data package, the lesson file list or the data
 * file index is also collected in memory, under one lock. The closing call turns these collections
 * into files of their own and then deletes leftovers, so it must come once, after all other calls
 * have returned.
 */
#include "steps/Output.h"

#include "base/ContentError.h"
#include "base/Files.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace content {
namespace {

const QString kLessonFolder = "app/qiko/edu_data/";
const QString kUploadFolder = "app/qiko/upload/";

struct DataFileInfo {
    QString name;
    int version; // The one that the player assumes of a file it already has.
};

const std::map<DataFile, DataFileInfo> kDataFiles{
    {DataFile::PinyinArchive, {"py_extra_v1.zip", 2}},
    {DataFile::MovieSegments, {"hz_xb_v1.db", 1}},
    {DataFile::WordPictures, {"cy_lab.db", 1}},
};

// A ".." counts only as a whole part of the path: "a/../b" is refused, though it would stay
// inside, while "a..b" passes.
QString below(const QString& folder, const QString& path) {
    if (path.split('/').contains("..") || QDir::isAbsolutePath(path))
        throw ContentError(QString("\"%1\" leads out of its folder").arg(path));
    return folder + '/' + path;
}

} // namespace

Output::Output(QString appFolder, QString siteFolder)
    : _appFolder(std::move(appFolder)), _siteFolder(std::move(siteFolder)) {}

void Output::app(const QString& path, const QByteArray& bytes) {
    write(below(_appFolder, path), bytes);
}

void Output::site(const QString& path, const QByteArray& bytes) {
    write(below(_siteFolder, path), bytes);
}

// The address keeps "{base}" literally: "edu/media.db" gives
// "{base}/app/qiko/upload/edu/media.db".
QString Output::upload(const QString& path, const QByteArray& bytes) {
    site(kUploadFolder + path, bytes);
    return "{base}/" + kUploadFolder + path;
}

void Output::lessonFile(const QString& path, const QByteArray& bytes, Delivery delivery) {
    site(kLessonFolder + path, bytes);
    if (delivery == Delivery::FirstStart)
        packaged(path, bytes);
    // Locked only now, because site and packaged take the same lock themselves and a std::mutex
    // must not be locked twice by one thread.
    const std::lock_guard lock(_guard);
    _lessonFiles << path;
}

void Output::packaged(const QString& path, const QByteArray& bytes) {
    const std::lock_guard lock(_guard);
    _package[path] = bytes;
}

void Output::dataFile(DataFile file, const QByteArray& bytes) {
    const auto& [name, version] = kDataFiles.at(file);
    const QString address = upload("edu/lxdata/" + name, bytes);
    packaged(name, bytes);
    const std::lock_guard lock(_guard);
    _dataFiles << QJsonObject{{"id", int(file)}, {"version", version}, {"path", address}};
}

void Output::finish(int packageVersion) {
    const QString package = upload("edu/media/starter.zip", zipped(_package));
    upload("edu/media/update_demo.json",
           jsonOf(QJsonArray{QJsonObject{{"data", package}, {"version", packageVersion}}}));
    upload("edu/lxdata/lx_ini.json", jsonOf(_dataFiles));
    // Threads may add files in varying order; sorting makes the list independent of it.
    _lessonFiles.sort();
    site(kLessonFolder + "file_list.txt", _lessonFiles.join('|').toUtf8());
    // This must stay last: a file not yet written in this run would count as a leftover.
    removeLeftovers();
}

void Output::write(const QString& path, const QByteArray& bytes) {
    {
        // The path is claimed before anything is written, so a second maker fails without touching
        // the file. The lock ends before the slow writing to disk.
        const std::lock_guard lock(_guard);
        if (_written.contains(path))
            throw ContentError(path + " is made twice");
        _written << path;
    }
    writeFile(path, bytes);
}

// Other tools write into the same folders, so only what stands on our own list may go.
void Output::removeLeftovers() {
    const QString list = _appFolder + ".made";
    if (QFile::exists(list)) {
        for (const QString& path : QString::fromUtf8(readFile(list)).split('\n', Qt::SkipEmptyParts)) {
            // The added slash keeps a folder such as "app2" from passing for "app".
            const bool isOurs = path.startsWith(_appFolder + '/') || path.startsWith(_siteFolder + '/');
            if (isOurs && !_written.contains(path))
                QFile::remove(path);
        }
    }
    writeFile(list, QStringList(_written.values()).join('\n').toUtf8());
}

QByteArray jsonOf(const QJsonValue& value) {
    // A value that is neither array nor object becomes an empty object.
    return (value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject()))
        .toJson()
        .trimmed();
}

} // namespace content
