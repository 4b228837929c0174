#pragma once

#include "platform/core/Run.h"

#include <QStringList>

/// Remembers which one-time hints have been shown in this run.
class AlertManager {
public:
    static AlertManager& getManager() { return perRun<AlertManager>(); }

    bool isAlert(const QString& name) const { return _array.contains(name); }
    void setAlert(const QString& name) {
        if (!isAlert(name))
            _array.append(name);
    }
    /// True once for each hint, which then counts as shown.
    bool isFirstTime(const QString& name) {
        const bool first = !isAlert(name);
        setAlert(name);
        return first;
    }

private:
    QStringList _array;
};
