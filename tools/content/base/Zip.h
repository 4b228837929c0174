// Writes zip archives whose bytes depend on nothing but their entries.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace content {

using FileSet = QMap<QString, QByteArray>;

/// The entries are stored as they are: nearly all are sounds and pictures, and a cheap box unpacks
/// them sooner that way.
QByteArray zipped(const FileSet& entries);

} // namespace content
