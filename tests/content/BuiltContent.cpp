/*
 * Finds files of the built app and site, queries the app's databases read-only, and decodes MP3
 * bytes to samples.
 */
#include "BuiltContent.h"

#include "platform/sound/Decoder.h"
#include "support/Paths.h"

QString appPath(const QString& path) {
    return Paths::app + ('/' + path);
}

QString sitePath(const QString& path) {
    return Paths::site + ('/' + path);
}

Sql::Rows query(const QString& database, const QString& statement, const QVariantList& values) {
    Sql::Database connection;
    connection.open(appPath("data/" + database), Sql::Mode::Read);
    return connection.run(statement, values).value();
}

content::Pcm decoded(const QByteArray& mp3) {
    Decoder decoder(mp3);
    content::Pcm sound;
    std::array<qint16, 4096> block;
    // A block that is not full ends the sound. Another sample rate stops the loop before the first
    // read, so the result is empty.
    for (size_t count = block.size(); decoder.rate() == content::kSampleRate && count == block.size();) {
        count = decoder.read(block);
        for (size_t i = 0; i < count; i += 2)
            sound.push_back(block[i] / 32768.0f);
    }
    return sound;
}
