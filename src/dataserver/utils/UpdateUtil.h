#pragma once

#include "platform/io/Files.h"

/// Asks the server for the newest application package and offers it when it is newer than this one.
class UpdateUtil : public Object {
public:
    /// Compares dotted numbers part by part. What is not digits and dots is never newer.
    static bool isNewer(const QString& offered, const QString& running);

    bool load();
    void unload() { dropCallbacks(); }

private:
    static void check(const Bytes& descriptor);
};
