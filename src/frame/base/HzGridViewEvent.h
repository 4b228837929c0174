#pragma once

#include "platform/core/Events.h"

#include <QVariant>

/// A grid was left at an edge, or OK was pressed on the item whose index in the whole list is `_info`.
struct HzGridViewEvent : Event {
    using Type = EventType<HzGridViewEvent>;

    static constexpr Type GRIDVIEW_TOTOP{"gridview_totop"};
    static constexpr Type GRIDVIEW_TOLEFT{"gridview_toleft"};
    static constexpr Type GRIDVIEW_TORIGHT{"gridview_toright"};
    static constexpr Type GRIDVIEW_ONCLICK{"gridview_onclick"};

    explicit HzGridViewEvent(Type type, QVariant info = {}) : Event(type), _info(std::move(info)) {}

    QVariant _info;
};
