#include "server/Site.h"

#include <QDir>

#include <stdexcept>

Site::Site(const QString& folder) : _root(QDir(folder).canonicalPath()) {
    // An empty name is tested by itself, because `QDir` takes it for the current folder. The root
    // has to be canonical for the comparisons in `find`.
    if (folder.isEmpty() || _root.isEmpty())
        throw std::runtime_error("there is no folder " + folder.toStdString());
}

std::optional<QString> Site::find(const QString& path) const {
    if (path.contains(QChar::Null))
        return std::nullopt;
    // The canonical form has neither doubled slashes, steps upwards nor links.
    const QFileInfo file(QFileInfo(_root + '/' + path).canonicalFilePath());
    // The slash behind the root keeps out a neighbour such as "site2" beside "site". A missing
    // file has an empty canonical path and fails the first test.
    const bool served = file.isFile() && file.filePath().startsWith(_root + '/') &&
                        !file.filePath().startsWith(_root + "/server/");
    return served ? std::optional(file.filePath()) : std::nullopt;
}

bool Site::hasInstitution() const {
    return QFileInfo::exists(_root + "/server");
}

QByteArray Site::readOwn(const QString& name) const {
    const QString path = _root + "/server/" + name;
    if (const auto bytes = readFile(path))
        return *bytes;
    throw std::runtime_error("cannot read " + path.toStdString());
}

bool Site::namesAddresses(const QString& file) {
    const QFileInfo info(file);
    // The two `.bin` files are named in full, since other files with that ending must go out byte
    // for byte.
    return QStringList{"json", "xml", "txt", "html"}.contains(info.suffix()) ||
           QStringList{"media_url.bin", "update_demo.bin"}.contains(info.fileName());
}

const char* Site::contentType(const QString& file) {
    constexpr std::pair<const char*, const char*> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".json", "application/json"},
        {".xml", "application/xml"},
        {".txt", "text/plain; charset=utf-8"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".svg", "image/svg+xml"},
        {".mp3", "audio/mpeg"},
        {".mp4", "video/mp4"},
    };
    for (const auto& [suffix, type] : kTypes) {
        if (file.endsWith(suffix))
            return type;
    }
    return "application/octet-stream";
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    // An empty file gives empty bytes; none means that it could not be opened.
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}
