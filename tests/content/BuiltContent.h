// Reads what the build has made, with the player's own readers.
#pragma once

#include "platform/io/Sql.h"
#include "sound/Pcm.h"

#include <QString>

#include <ostream>

QString appPath(const QString& path);
QString sitePath(const QString& path);

Sql::Rows query(const QString& database, const QString& statement, const QVariantList& values = {});
/// The first channel; empty for what is no MP3.
content::Pcm decoded(const QByteArray& mp3);

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}
