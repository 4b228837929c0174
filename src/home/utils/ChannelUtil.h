#pragma once

#include "platform/core/Callback.h"

#include <QString>

/// The channel through which this copy of the player was distributed. Both texts are empty until `load`.
class ChannelUtil {
public:
    static constexpr auto CHANNEL_XML_PATH = "data/channel.xml";

    /// Reads the channel file, which is XML in the GB2312 encoding. Nothing is told when there is none.
    static void load(Callback<void(const QString& id, const QString& name)> completeCb = {});

    static inline QString channelId, channelName;
};
