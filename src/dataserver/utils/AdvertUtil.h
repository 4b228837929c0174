#pragma once

#include "dataserver/base/AdvertInfo.h"
#include "platform/core/Callback.h"

/// Fetches the advert list and shows the advert that is due, if any. It says nothing of failures.
class AdvertUtil : public Object {
public:
    /// The list's advert for all platforms when that is switched on, else this player's; an empty one when
    /// there is neither, or the list is no plain XML.
    static AdvertInfo choose(const QByteArray& list);

    bool load(const QString& url);
    void unload() { dropCallbacks(); }
};
