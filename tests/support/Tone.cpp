/*
 * Computes a sine wave as 16-bit mono samples and lets LAME encode it in memory; the tagged
 * variant puts a hand-built ID3v2.3 tag before the same tone.
 */
#include "support/Tone.h"

#include <lame/lame.h>

#include <cmath>
#include <numbers>
#include <vector>

QByteArray toneMp3(int milliseconds, int rate, int silence) {
    std::vector<short> samples(qint64{milliseconds} * rate / 1000);
    // The samples before this index keep the zeros of the vector: 100 ms at 44100 Hz leave 4410
    // silent.
    for (size_t i = qint64{silence} * rate / 1000; i < samples.size(); ++i)
        samples[i] = static_cast<short>(10000 * std::sin(2 * std::numbers::pi * 440 * double(i) / rate));

    lame_t lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_brate(lame, 64);
    lame_set_quality(lame, 9);
    lame_init_params(lame);
    const int count = static_cast<int>(samples.size());
    QByteArray mp3(count + 16000, 0);
    auto* out = reinterpret_cast<unsigned char*>(mp3.data());
    int size = lame_encode_buffer(lame, samples.data(), samples.data(), count, out, 0);
    size += lame_encode_flush(lame, out + size, 0);
    // Must follow the flush: it overwrites the placeholder frame at the start with the final delay
    // and padding.
    lame_get_lametag_frame(lame, out, size);
    lame_close(lame);
    return mp3.left(size);
}

QByteArray taggedMp3(int tagBytes, int milliseconds) {
    constexpr int kHeader = 10;
    const int body = tagBytes - kHeader;
    QByteArray tag("ID3\x03\x00\x00", 6);
    // A tag's size has seven bits per byte and excludes its header: 1000 bytes give 990, written
    // 0, 0, 7, 94.
    for (const int shift : {21, 14, 7, 0})
        tag.append(char((body >> shift) & 0x7F));
    // One private frame, as large as the tag.
    const int frame = body - kHeader;
    tag.append("PRIV");
    for (const int shift : {24, 16, 8, 0})
        tag.append(char((frame >> shift) & 0xFF));
    tag.append(2, '\0');
    tag.append(QByteArray(frame, 'c'));
    return tag + toneMp3(milliseconds);
}
