/*
 * Moves a cursor by arrow keys between a grid of partners and a column of medials. A flag tells
 * which of the two has the cursor, and each keeps its own index meanwhile.
 */
#include "pinyin/utils/PartnerCursor.h"

#include "frame/utils/IndexUtil.h"

bool PartnerCursor::move(Key arrow) {
    if (_menuJm)
        return moveInColumn(arrow);
    if (partners == 0)
        return false;
    if (leadsIntoColumn(arrow)) {
        _menuJm = true;
        return true;
    }

    const int last = partners - 1;
    const int row = medials > 0 ? MENU2_ROW_MAX : MENU_ROW_MAX;
    const int above = _menuIndex - row, below = _menuIndex + row;
    switch (arrow) {
    case Key::Left: _menuIndex = IndexUtil::getIndexLoop(0, _menuIndex - 1, last); return true;
    case Key::Right: _menuIndex = IndexUtil::getIndexLoop(0, _menuIndex + 1, last); return true;
    // Up from the top row tries the row below instead: with 20 partners in rows of 9, index 2 goes
    // to 11. Down from 15 finds no 24 and goes back to 6; in a single row it goes to the last
    // partner.
    case Key::Up: _menuIndex = above >= 0 ? above : below <= last ? below : _menuIndex; return true;
    case Key::Down: _menuIndex = below <= last ? below : above >= 0 ? above : last; return true;
    default: return false;
    }
}

bool PartnerCursor::leadsIntoColumn(Key arrow) const {
    if (medials == 0 || arrow != towardsMedials)
        return false;
    const int column = _menuIndex % MENU2_ROW_MAX;
    // On the right the last partner counts as an edge too, since its row may be incomplete.
    return arrow == Key::Left ? column == 0 : column == MENU2_ROW_MAX - 1 || _menuIndex == partners - 1;
}

bool PartnerCursor::moveInColumn(Key arrow) {
    if (arrow == Key::Up || arrow == Key::Down) {
        _menuJmIndex = IndexUtil::getIndexLoop(0, _menuJmIndex + (arrow == Key::Up ? -1 : 1), medials - 1);
        return true;
    }
    if (arrow != (towardsMedials == Key::Left ? Key::Right : Key::Left))
        return false;
    _menuJm = false;
    // The public count may have changed while the cursor was in the column; the inner maximum
    // keeps the bounds valid for no partners.
    _menuIndex = std::clamp(_menuIndex, 0, std::max(partners - 1, 0));
    return true;
}
