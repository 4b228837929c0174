/*
 * Builds paths below the source folder that is compiled in, and reads and writes whole files,
 * turning a failure to open or write into ContentError. A write first compares, then fills a draft
 * with a unique name beside the target and renames it over the target.
 */
#include "base/Files.h"

#include "base/ContentError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

namespace content {

QString tablePath(const QString& name) {
    return QIKO_SOURCE_DIR "/content/" + name;
}

QString packagePath(const QString& name) {
    return tablePath("node_modules/" + name);
}

QString cacheFolder() {
    const QString chosen = qEnvironmentVariable("QIKO_CACHE");
    // A relative $QIKO_CACHE is resolved against the source folder, not the working directory; an
    // absolute one stays as it is.
    return QDir(QIKO_SOURCE_DIR).absoluteFilePath(chosen.isEmpty() ? "build/cache" : chosen);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QString("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo present(path);
    if (present.isFile() && present.size() == bytes.size() && readFile(path) == bytes)
        return;

    QDir().mkpath(present.absolutePath());
    // QSaveFile would wait for the disk at each of thousands of files.
    QFile draft(path + '.' + QUuid::createUuid().toString(QUuid::Id128));
    // The flush hands over what QFile still buffers, so that a full disk shows here, before the
    // old file is replaced.
    const bool written =
        draft.open(QIODevice::WriteOnly) && draft.write(bytes) == bytes.size() && draft.flush();
    draft.close();
    if (!written || std::rename(QFile::encodeName(draft.fileName()), QFile::encodeName(path)) != 0) {
        draft.remove();
        throw ContentError("cannot write " + path);
    }
}

} // namespace content
