#pragma once

#include "platform/input/InputEvents.h"

/// The cursor of the blending study's menu: rows of partners, with or without a column of medials beside
/// them. It needs no screen.
struct PartnerCursor {
    static constexpr int MENU_ROW_MAX = 9;
    static constexpr int MENU2_ROW_MAX = 7;

    /// False when the arrow does nothing.
    bool move(Key arrow);

    int partners = 0;
    int medials = 0;
    /// The arrow that leads from the partners into the column.
    Key towardsMedials = Key::Left;

    int _menuIndex = 0;
    bool _menuJm = false;
    int _menuJmIndex = 0;

private:
    bool moveInColumn(Key arrow);
    bool leadsIntoColumn(Key arrow) const;
};
