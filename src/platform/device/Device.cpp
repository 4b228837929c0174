#include "platform/device/Device.h"

#include "platform/core/Run.h"

namespace {

struct ThisDevice : Device {
    ThisDevice() { version = QIKO_VERSION; }
};

} // namespace

Device& Device::current() {
    return perRun<ThisDevice>();
}

void Device::keepAwake() {
    if (!std::exchange(awake, true))
        onKeepAwake();
}

void Device::exit() {
    if (!std::exchange(exited, true))
        onExit();
}
