#pragma once

#include <QByteArrayList>
#include <QMap>
#include <QString>

/// One kind of thing that the player reads from outside.
struct FuzzTarget {
    /// Sound examples from the starter content, whose site is given.
    QByteArrayList (*examples)(const QString& site);
    /// Does with the bytes what the player would.
    void (*read)(const QByteArray& bytes);
};

const QMap<QString, FuzzTarget>& fuzzTargets();
