#include "frame/ui/PagedGrid.h"

#include "frame/utils/SoundPlayer.h"

PagedGrid::Layout PagedGrid::Layout::with(const GridConfig& config, int least) const {
    const auto pick = [least](std::optional<int> given, int usual) {
        return given >= least ? *given : usual;
    };
    return {std::max(pick(config.col, col), 1), std::max(pick(config.row, row), 1),
            pick(config.vSpace, vSpace),        pick(config.hSpace, hSpace),
            pick(config.hPading, hPading),      pick(config.vPading, vPading)};
}

PagedGrid::PagedGrid(int w, int h, int count, const Layout& layout)
    : GridSprite(w, h, 0, false), _layout(layout), _hzTotals(count), _main(addNew<Container>()) {}

QSize PagedGrid::cellSize() const {
    return {(_width - 2 * _layout.hPading - (_layout.col + 1) * _layout.hSpace) / _layout.col,
            (_height - 2 * _layout.vPading - (_layout.row + 1) * _layout.vSpace) / _layout.row};
}

HzGrid& PagedGrid::addCell(const IGrid& factory) {
    const auto [row, column] = std::div(static_cast<int>(_hzGridArray.size()), _layout.col);
    const QSize size = cellSize();
    HzGrid& cell = *_hzGridArray.emplace_back(factory.getGrid(size.width(), size.height(), row, column));
    cell.setPosition(_layout.hPading + _layout.hSpace * (column + 1) + column * size.width(),
                     _layout.vPading + _layout.vSpace * (row + 1) + row * size.height());
    _main->addChild(&cell);
    return cell;
}

void PagedGrid::addArrows(double scale, double margin) {
    const auto addArrow = [&](double x, double direction) {
        auto arrow = MovieClip::fromLibrary("LeftArraw");
        if (arrow) {
            arrow->gotoAndStop(1);
            arrow->setScale(direction * scale, scale);
            arrow->setPosition(x, (_height - arrow->height()) / 2);
            addChild(arrow);
        }
        return arrow;
    };
    _leftArraw = addArrow(margin, 1);
    _rightArraw = addArrow(_width - margin, -1);
}

HzGrid* PagedGrid::getGrid(int slot) const {
    return slot >= 0 && slot < std::ssize(_hzGridArray) ? _hzGridArray[slot].get() : nullptr;
}

void PagedGrid::update() {
    _curIndex = std::min(_curIndex, _hzTotals - 1);
    const int page = std::max(_curIndex, 0) / pageSize();
    if (_leftArraw && _rightArraw) {
        _leftArraw->setVisible(page > 0);
        _rightArraw->setVisible(page < lastPage());
    }
    int index = page * pageSize();
    for (const auto& cell : _hzGridArray) {
        cell->setVisible(index < _hzTotals);
        if (index < _hzTotals) {
            fill(*cell, index);
            cell->_fouse = _bFocus && index == _curIndex;
            cell->update();
        }
        ++index;
    }
}

void PagedGrid::keyHandle(const KeyEvent& e) {
    if (!e.isUp())
        return;
    const int row = std::max(_curIndex, 0) % pageSize() / _layout.col;
    const bool empty = _hzTotals == 0;
    switch (e.keyCode) {
    case Key::Left:
        if (!empty)
            moveLeft();
        break;
    case Key::Right: moveRight(); break;
    case Key::Up:
        if (row == 0)
            leaveAtTop();
        moveTo(row == 0 ? _curIndex : _curIndex - _layout.col);
        break;
    case Key::Down:
        if (!empty && row < _layout.row - 1)
            moveTo(_curIndex + _layout.col);
        break;
    case Key::Ok:
        if (!empty && _curIndex >= 0)
            dispatchEvent(HzGridViewEvent(HzGridViewEvent::GRIDVIEW_ONCLICK, _curIndex));
        break;
    default: break;
    }
}

void PagedGrid::moveLeft() {
    const int page = _curIndex / pageSize();
    if (_curIndex <= 0)
        dispatchEvent(HzGridViewEvent(HzGridViewEvent::GRIDVIEW_TOLEFT));
    else
        moveTo(page > 0 && _curIndex % _layout.col == 0 ? page * pageSize() - 1 : _curIndex - 1);
}

void PagedGrid::moveRight() {
    // In a list of several pages the end of every row turns the page.
    const bool turns = lastPage() > 0 && _curIndex % _layout.col == _layout.col - 1;
    const int next = turns ? (_curIndex / pageSize() + 1) * pageSize() : _curIndex + 1;
    if (next >= _hzTotals)
        dispatchEvent(HzGridViewEvent(HzGridViewEvent::GRIDVIEW_TORIGHT));
    else
        moveTo(next);
}

void PagedGrid::moveTo(int index) {
    _curIndex = index;
    SoundPlayer::playSelect();
    update();
}
