#pragma once

#include <QByteArray>

#include <array>

class IniFile;

/// The tables and constants of the content cipher, which the player and its server must share.
struct CipherSettings {
    static constexpr int KEY_MAXLEN = 256;
    using Table = std::array<quint8, KEY_MAXLEN>;

    /// From the section [cipher]; throws a `SettingsError`.
    static CipherSettings read(const IniFile& ini);

    Table ucpPasswordTable{};
    /// Positions in `ucpPasswordTable`.
    Table ucpKeySortTable{};
    int ENCRYPT_SITE = 0;
    int ENCRYPT_EXTENT = KEY_MAXLEN;
    int ENCRYPT_DEPTH = 1;
};

/// The cipher of movies and audio on disk. It keeps casual copiers out and is no protection beyond that.
/// A record is one byte that gives the mode, and then the enciphered body.
class Decrypt {
public:
    static constexpr int ENCRYPT_TYPE_1 = 1; ///< One key byte for all.
    static constexpr int ENCRYPT_TYPE_2 = 2; ///< The next key byte for each byte.
    static constexpr int ENCRYPT_TYPE_3 = 3; ///< The next key byte for each run of bytes.
    static constexpr int KEY_MAXLEN = CipherSettings::KEY_MAXLEN;

    explicit Decrypt(const CipherSettings& settings, int type = ENCRYPT_TYPE_2);

    /// Whether the bytes begin as a record of one of the three modes, with a body.
    static bool isRecord(const QByteArray& head);
    /// The MP3 data of an audio file: a record of the second mode, which is the only one audio comes in,
    /// deciphered; anything else as it is.
    static QByteArray audioOf(const CipherSettings& settings, const QByteArray& file);
    /// The body of a record; empty when there is not even a mode byte.
    static QByteArray decipher(const CipherSettings& settings, QByteArray record);
    static QByteArray encipher(const CipherSettings& settings, QByteArray body, int type = ENCRYPT_TYPE_2);

    /// Deciphers, or enciphers, the body that begins at `start`. An unknown mode changes nothing.
    void DecryptBuf(QByteArray& buffer, qsizetype start = 0) const;
    /// Drops the key; `DecryptBuf` then changes nothing.
    void release();

private:
    int _type;
    int _site;
    int _extent;
    int _depth;
    CipherSettings::Table _key{};
    bool _initflg = true;
};
