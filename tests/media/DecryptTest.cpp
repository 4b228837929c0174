/*
 * Reads the key stream by deciphering zero bytes, then sends a text through encipher and decipher
 * in each mode.
 */
#include "media/Decrypt.h"

#include <gmock/gmock.h>

namespace {

// Key byte i is 10 + i, by way of a table that is reversed twice.
CipherSettings smallCipher() {
    CipherSettings settings{.ENCRYPT_SITE = 5, .ENCRYPT_EXTENT = 3, .ENCRYPT_DEPTH = 2};
    for (int i = 0; i < Decrypt::KEY_MAXLEN; ++i) {
        settings.ucpKeySortTable[i] = quint8(255 - i);
        settings.ucpPasswordTable[255 - i] = quint8(10 + i);
    }
    return settings;
}

} // namespace

TEST(Decrypt, EachModeHasItsKeyStream) {
    const std::pair<int, QByteArray> cases[] = {
        {1, "0f0f0f0f0f0f0f"}, {2, "0a0b0c0a0b0c0a"},  {3, "0a0a0b0b0c0c0a"},
        {0, "00000000000000"}, {-2, "00000000000000"},
    };
    for (const auto& [mode, stream] : cases) {
        // Zeros come out as the key itself: mode 1 repeats key byte 5 (10 + 5 = 0x0f), mode 2
        // cycles bytes 0 to 2, mode 3 does the same but holds each for two places.
        EXPECT_EQ(Decrypt::decipher(smallCipher(), char(mode) + QByteArray(7, '\0')).toHex(), stream) << mode;
        const QByteArray record = Decrypt::encipher(smallCipher(), "a movie", mode);
        // The mode leads the record as one byte; qint8 brings -2 back even where char is unsigned.
        EXPECT_EQ(qint8(record[0]), mode);
        EXPECT_EQ(Decrypt::decipher(smallCipher(), record), "a movie");
    }
    EXPECT_TRUE(Decrypt::decipher(smallCipher(), {}).isEmpty());
    EXPECT_TRUE(Decrypt::decipher(smallCipher(), "\2").isEmpty());
}
