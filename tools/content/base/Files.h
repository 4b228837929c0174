// Where the sources of the content lie, and whole-file reading and writing that throw ContentError.
#pragma once

#include <QByteArray>
#include <QString>

namespace content {

/// A path below the project's content/ folder.
QString tablePath(const QString& name);
/// A path below the installed npm packages.
QString packagePath(const QString& name);
/// $QIKO_CACHE, else build/cache.
QString cacheFolder();

QByteArray readFile(const QString& path);
/// Makes the folders, and replaces the file in one step so that no reader sees half of it. A file that
/// already holds these bytes is left alone.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace content
