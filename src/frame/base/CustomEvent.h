#pragma once

#include "platform/core/Events.h"

#include <QVariant>

/// The events of the application, its scenes and their widgets, with any value as the payload.
struct CustomEvent : Event {
    using Type = EventType<CustomEvent>;

    static constexpr Type EXIT_APP{"ExitApp"};
    static constexpr Type ENTER_SCENE{"EnterScene"};
    static constexpr Type EXIT_SCENE{"ExitScene"};
    static constexpr Type LOGOUT_USER{"LogoutUser"};
    static constexpr Type LOAD_SWF_OK{"LoadSwfOK"};
    static constexpr Type LOAD_SWF_ERR{"LoadSwfErr"};
    static constexpr Type PAGE_SHOW_COMPLETE{"page_show_complete"};
    static constexpr Type UPDATE_PROGRESS{"updateProgress"};
    static constexpr Type UPDATE_LINE{"update_line"};
    static constexpr Type LUJINGMODE_SET{"lujingmode_set"};
    static constexpr Type SELECT_RECT{"select_rect"};
    static constexpr Type SELECTED_RECT{"selected_rect"};
    static constexpr Type FLIP_START{"flip_start"};
    static constexpr Type FLIP_CENTER{"flip_center"};
    static constexpr Type FLIP_END{"flip_end"};
    static constexpr Type TEXT_SHOW_MODE_CHANGE{"text_show_mode_change"};
    static constexpr Type SUBTITLE_SHOW_CHANGE{"subtitle_show_change"};

    explicit CustomEvent(Type type, QVariant info = {}) : Event(type), _info(std::move(info)) {}

    QVariant _info;
};
