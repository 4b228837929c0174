#pragma once

/// What the views that play something have in common. Each view has its own unit of time: milliseconds for a
/// movie, whole seconds for a media item.
class IMediaInternal {
public:
    virtual ~IMediaInternal() = default;

    /// False when there is nothing to go on with.
    virtual bool play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual int getCurTime() const = 0;
    virtual int getTotalTime() const = 0;
    /// Goes to that time and plays.
    virtual void seek(int time) = 0;
};
