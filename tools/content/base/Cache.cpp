#include "base/Cache.h"

#include "base/Files.h"

#include <QFile>

#include <sodium.h>

namespace content {

QByteArray digestOf(const QByteArray& bytes) {
    [[maybe_unused]] static const int initialised = sodium_init();
    QByteArray digest(crypto_generichash_BYTES_MIN, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                       reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), nullptr, 0);
    return digest;
}

QByteArray cachedBytes(const QString& recipe, const QByteArray& inputs,
                       const std::function<QByteArray()>& make) {
    const QString path = cacheFolder() + '/' + recipe + '/' + digestOf(inputs).toHex();

    // An entry opens with the digest of the rest, so one that a power cut damaged is simply made again.
    if (QFile entry(path); entry.open(QIODevice::ReadOnly)) {
        const QByteArray digest = entry.read(crypto_generichash_BYTES_MIN);
        if (QByteArray result = entry.readAll(); digestOf(result) == digest)
            return result;
    }
    QByteArray result = make();
    writeFile(path, digestOf(result) + result);
    return result;
}

} // namespace content
