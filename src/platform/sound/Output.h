#pragma once

#include "platform/sound/Decoder.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

/// One sound on its way to the device: decoded and brought to the device's rate on the device's thread.
class Track {
public:
    Track(const QByteArray& mp3, int from, double volume);

    void setVolume(double volume);
    /// The milliseconds heard since the start, moving evenly between the device's requests.
    int heard() const;
    bool finished() const;

    /// Adds the next samples to `sum`.
    void mixInto(std::span<qint32> sum);

private:
    bool refill();

    Decoder _decoder;
    std::atomic<int> _gain = 0;
    std::vector<qint16> _decoded;
    /// The place in `_decoded`, in 65536ths of a frame.
    quint64 _place = 0;

    mutable std::mutex _guard;
    qint64 _framesBefore = 0;
    qint64 _framesGiven = 0;
    std::chrono::steady_clock::time_point _givenAt;
    bool _drained = false;
};

/// The sound device, which pulls its tracks.
class Output {
public:
    /// Null when the machine has none.
    static std::unique_ptr<Output> open();
    ~Output();

    void add(std::shared_ptr<Track> track);
    void remove(const std::shared_ptr<Track>& track);

private:
    Output() = default;
    void fill(std::span<qint16> samples);

    quint32 _device = 0;
    std::vector<std::shared_ptr<Track>> _tracks;
    std::vector<qint32> _sum;
};
