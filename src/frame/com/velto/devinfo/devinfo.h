#pragma once

#include "platform/device/Device.h"

/// The bridge to the device-information extension. Without the extension every call does nothing.
class devinfo {
public:
    devinfo();

    /// The network type; 0 when there is no answer.
    int getNetStatus(bool jmp = false);
    /// Hands a package to the device's installer and returns at once.
    void installApk(const QString& apkPath);

private:
    Ref<Extension> _context;
};
