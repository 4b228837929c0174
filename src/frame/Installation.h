#pragma once

#include "media/Decrypt.h"
#include "platform/input/InputEvents.h"

#include <QString>

class IniFile;

/// The settings of the installation, as "qiko.ini" gives them.
struct Installation {
    /// The hidden key sequences of the reading library's help page. One acts when its count passes its
    /// threshold.
    struct Maintenance {
        Key wipeKey = Key::Menu;
        int wipeThreshold = 0;
        Key firstDownloadKey = Key::Up, secondDownloadKey = Key::Down;
        int downloadThreshold = 0;
    };

    /// Throws a `SettingsError` that names the file, the key and what was expected.
    static Installation read(const QString& path);
    /// The settings of this run.
    static Installation& current();
    /// Sets `current` from a file, or the application folder's own when none is named, with `server` as the
    /// base address unless that is empty. Throws as `read` does.
    static void configure(const QString& path, const QString& server);

    /// Takes another base address, as from the command line; false when it is not one.
    bool setBaseAddress(const QString& address);
    /// The second media server's folder, ending in "/".
    QString secondMediaFolder() const;
    /// The same for the bulk download's usual folder.
    QString bulkFolder() const;

    QString baseAddress;
    QString secondMediaServer;
    QString bulkServer;
    QString institutionCode;
    /// Empty when none is configured.
    QString deviceId;
    Key unlockKey = Key::Up;
    int unlockPresses = 1;
    int channelPresses = 1;
    /// The public key that application packages are signed for; empty when none may be installed.
    QByteArray updateKey;
    Maintenance maintenance;
    CipherSettings cipher;
};
