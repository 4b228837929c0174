#pragma once

#include <QByteArray>

/// Whether `signature` is the Ed25519 signature of `message` under the 32 bytes of `publicKey`. Any thread
/// may ask.
bool isSignedBy(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature);
