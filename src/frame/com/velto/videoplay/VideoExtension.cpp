#include "frame/com/velto/videoplay/VideoExtension.h"

#include "platform/core/Run.h"

VideoExtension& VideoExtension::getInstance() {
    auto& bridge = perRun<VideoExtension>();
    if (!bridge._context)
        bridge.open();
    return bridge;
}

void VideoExtension::open() {
    _context = Device::current().openExtension("com.velto.videoplay");
    if (!_context)
        return;
    _context->addEventListener(ExtensionStatus::REPORTED, this, [this](const ExtensionStatus& status) {
        dispatchEvent(VideoEvent(status.code, status.level));
    });
}

void VideoExtension::PlayVideo(const QString& video) {
    if (_context)
        _context->call("PlayVideo", video);
}
