/*
 * Verifies a detached Ed25519 signature with libsodium, after checking the lengths of key and
 * signature.
 */
#include "platform/io/Signature.h"

#include <sodium.h>

bool isSignedBy(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature) {
    const auto raw = [](const QByteArray& bytes) {
        return reinterpret_cast<const unsigned char*>(bytes.constData());
    };
    // sodium_init returns 1 when it has already run, so repeated calls pass. The verifier is told
    // no length for key or signature, so both sizes must be checked before it reads them.
    return sodium_init() >= 0 && publicKey.size() == crypto_sign_PUBLICKEYBYTES &&
           signature.size() == crypto_sign_BYTES &&
           crypto_sign_verify_detached(raw(signature), raw(message), message.size(), raw(publicKey)) == 0;
}
