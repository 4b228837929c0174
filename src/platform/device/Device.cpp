/*
 * Makes the run's one device on first use and passes its requests on to the handlers set in it.
 */
#include "platform/device/Device.h"

#include "platform/core/Run.h"
#include "platform/device/Application.h"

namespace {

struct ThisDevice : Device {
    ThisDevice() {
        version = QIKO_VERSION;
        webPlugin = Application::besideProgram("lib/qiko-web.so");
    }
};

} // namespace

Device& Device::current() {
    return perRun<ThisDevice>();
}

void Device::keepAwake() {
    // The flag is set before the call, so repeated requests reach the handler once.
    if (!std::exchange(awake, true))
        onKeepAwake();
}

void Device::exit() {
    if (!std::exchange(exited, true))
        onExit();
}
