#pragma once

#include "platform/device/Device.h"

/// A status of the video player: its code is the event's type, its level the data.
struct VideoEvent : Event {
    explicit VideoEvent(const QString& type, QString data = {})
        : Event(EventType<VideoEvent>{type.toStdString()}), data(std::move(data)) {}

    QString data;
};

/// The bridge to the device's full-screen video player. Without the extension every call does nothing.
class VideoExtension : public EventSource {
public:
    /// While the extension cannot be opened, every call tries again.
    static VideoExtension& getInstance();

    /// Plays a local file or an address and returns at once.
    void PlayVideo(const QString& video);

private:
    void open();

    Ref<Extension> _context;
};
