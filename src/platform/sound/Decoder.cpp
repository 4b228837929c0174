/*
 * Feeds MP3 bytes held in memory to libmpg123 through readBytes and seekBytes, which move _offset
 * along the array. The constructor opens the stream and learns its rate; a rate of 0 marks bytes
 * that could not be opened. Reading goes on from wherever the last seek or read left the handle.
 */
#include "platform/sound/Decoder.h"

#include <mpg123.h>

#include <cstring>

namespace {

constexpr qint64 kLongestSound = 6 * 60 * 60 * 1000;

} // namespace

Decoder::Decoder(QByteArray mp3) : _mp3(std::move(mp3)), _handle(mpg123_new(nullptr, nullptr)) {
    // Without Frankenstein streams the format cannot change midway, so the rate read once below
    // holds for the whole sound.
    mpg123_param(_handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN, 0);
    mpg123_format_none(_handle);
    mpg123_format2(_handle, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(_handle, readBytes, seekBytes, nullptr);
    long rate = 0;
    if (mpg123_open_handle(_handle, this) == MPG123_OK &&
        mpg123_getformat(_handle, &rate, nullptr, nullptr) == MPG123_OK)
        _rate = static_cast<int>(rate);
}

qsizetype Decoder::tagLength(const QByteArray& mp3) {
    constexpr qsizetype kHeader = 10;
    constexpr quint8 kFooter = 0x10;
    if (mp3.size() < kHeader || !mp3.startsWith("ID3") || quint8(mp3[3]) == 0xFF || quint8(mp3[4]) == 0xFF)
        return 0;
    qsizetype size = 0;
    for (int i = 6; i < kHeader; ++i) {
        // Seven bits a byte, so that no byte of the length looks like the start of a frame.
        if (quint8(mp3[i]) & 0x80)
            return 0;
        // Length bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the tag takes 267 bytes, or 277 with
        // a footer.
        size = size << 7 | quint8(mp3[i]);
    }
    return kHeader + size + ((quint8(mp3[5]) & kFooter) ? kHeader : 0);
}

Decoder::~Decoder() {
    mpg123_delete(_handle);
}

std::optional<int> Decoder::measure() {
    if (_rate == 0)
        return std::nullopt;
    // Only a file with an encoder's header states its length; for any other it is a guess.
    long delay = -1;
    mpg123_getstate(_handle, MPG123_ENC_DELAY, &delay, nullptr);
    const qint64 stated = delay >= 0 ? mpg123_length(_handle) : 0;
    if (mpg123_scan(_handle) != MPG123_OK)
        return std::nullopt;
    const qint64 samples = mpg123_length(_handle);
    const qint64 milliseconds = samples * 1000 / _rate;
    // Up to one frame less than stated is accepted. The upper limit also keeps the cast to int
    // from overflowing.
    if (samples <= 0 || samples < stated - mpg123_spf(_handle) || milliseconds > kLongestSound)
        return std::nullopt;
    return static_cast<int>(milliseconds);
}

void Decoder::seek(int milliseconds) {
    // Multiplied in 64 bits, since one minute at 44100 already exceeds an int.
    mpg123_seek(_handle, qint64{milliseconds} * _rate / 1000, SEEK_SET);
}

size_t Decoder::read(std::span<qint16> samples) {
    size_t bytes = 0;
    mpg123_read(_handle, samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(qint16);
}

ssize_t Decoder::readBytes(void* self, void* buffer, size_t count) {
    auto& decoder = *static_cast<Decoder*>(self);
    // seekBytes keeps _offset within the array, so the difference is never negative. At the end
    // the count becomes 0, which tells mpg123 that the data is over.
    count = std::min<size_t>(count, decoder._mp3.size() - decoder._offset);
    std::memcpy(buffer, decoder._mp3.constData() + decoder._offset, count);
    decoder._offset += static_cast<qsizetype>(count);
    return static_cast<ssize_t>(count);
}

off_t Decoder::seekBytes(void* self, off_t offset, int whence) {
    auto& decoder = *static_cast<Decoder*>(self);
    offset += whence == SEEK_CUR ? decoder._offset : whence == SEEK_END ? decoder._mp3.size() : 0;
    // A refused seek leaves the position as it was.
    if (offset < 0 || offset > decoder._mp3.size())
        return -1;
    return decoder._offset = offset;
}
