#pragma once

#include "platform/core/Events.h"

#include <QVariant>

/// The strip of word cards was left at an edge, or OK was pressed on a card.
struct SelectEvent : Event {
    using Type = EventType<SelectEvent>;

    static constexpr Type SELECT_TOTOP{"SELECT_TOTOP"};
    static constexpr Type SELECT_TOLEFT{"SELECT_TOLEFT"};
    static constexpr Type SELECT_TORIGHT{"SELECT_TORIGHT"};
    static constexpr Type SELECT_ONCLICK{"SELECT_ONCLICK"};

    explicit SelectEvent(Type type, QVariant info = {}) : Event(type), _info(std::move(info)) {}

    QVariant _info;
};
