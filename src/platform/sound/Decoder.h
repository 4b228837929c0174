#pragma once

#include <QByteArray>

#include <optional>
#include <span>

struct mpg123_handle_struct;

/// Decodes an MP3 in memory to 16-bit stereo samples at the file's own rate.
class Decoder {
public:
    explicit Decoder(QByteArray mp3);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    /// The bytes of the ID3v2 tag at the start of an MP3, which the decoder passes over; 0 without one. A tag
    /// with cover art runs to hundreds of KB. The first ten bytes are enough.
    static qsizetype tagLength(const QByteArray& mp3);

    /// Samples a second; 0 when the bytes are no MP3: no frame is found past the tag and some padding.
    int rate() const { return _rate; }
    /// The exact length in milliseconds; none when the bytes are no MP3, or fewer than their header says.
    std::optional<int> measure();
    void seek(int milliseconds);
    /// Fills `samples`, left and right in turn, and gives their number: fewer only at the end.
    size_t read(std::span<qint16> samples);

private:
    static ssize_t readBytes(void* self, void* buffer, size_t count);
    static off_t seekBytes(void* self, off_t offset, int whence);

    const QByteArray _mp3;
    qsizetype _offset = 0;
    mpg123_handle_struct* _handle;
    int _rate = 0;
};
