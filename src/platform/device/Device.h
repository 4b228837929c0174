#pragma once

#include "platform/core/Events.h"

#include <QString>
#include <QVariant>

/// A status that a native extension reports by itself.
struct ExtensionStatus : Event {
    static constexpr EventType<ExtensionStatus> REPORTED{"status"};

    ExtensionStatus(QString code, QString level)
        : Event(REPORTED), code(std::move(code)), level(std::move(level)) {}

    QString code;
    QString level;
};

/// Native code of the device that is called by operation name. It dispatches `ExtensionStatus` on itself.
class Extension : public EventSource {
public:
    virtual QVariant call(const QString& operation, const QVariant& argument) = 0;
};

/// What the machine is, and the few things that can be asked of it.
struct Device {
    static Device& current();

    /// The extension of that identifier; null when the device has none, as on Linux.
    Ref<Extension> openExtension(const QString& id) const { return extensions.value(id); }
    /// Keeps the screen from sleeping for the rest of the run.
    void keepAwake();
    /// Ends the application after the present event.
    void exit();

    QString manufacturer = "Linux";
    QString version;
    QMap<QString, Ref<Extension>> extensions;
    /// The file of the web engine; empty on a device that has none.
    QString webPlugin;
    bool awake = false;
    bool exited = false;
    /// Set by the window, which does the work.
    Action onKeepAwake;
    Action onExit;
};
