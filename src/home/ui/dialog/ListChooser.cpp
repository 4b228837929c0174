#include "home/ui/dialog/ListChooser.h"

#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"

namespace {

constexpr double kRowGap = 20;
constexpr int kNormal = 1, kFocused = 2;

} // namespace

void ListChooser::setItems(QList<Item> items, std::optional<int> focusedId) {
    _items = std::move(items);
    const auto focused = std::ranges::find_if(_items, [&](const Item& item) { return item.id == focusedId; });
    _curIndex = focused == _items.end() ? 0 : static_cast<int>(focused - _items.begin());
}

MovieClip* ListChooser::openPanel(const QString& className) {
    _panel = _items.isEmpty() ? nullptr : MovieClip::fromLibrary(className);
    if (!_panel)
        endScene();
    return _panel;
}

void ListChooser::addRows(double centreX, double top) {
    for (int position = 0; position < ITEM_PAGE_MAX; ++position) {
        const auto row = MovieClip::fromLibrary("CourseItem");
        if (!row)
            return;
        row->setPosition(centreX - row->width() / 2, top + position * (row->height() + kRowGap));
        _panel->addChild(row);
        _rows << row;
    }
}

void ListChooser::addArrows(double scale, double leftX, double rightX, double centreY, double widthsIn) {
    const auto addArrow = [&](double x, double scaleX, double widths) {
        auto arrow = MovieClip::fromLibrary("LeftArraw");
        if (arrow) {
            arrow->setScale(scaleX, scale);
            arrow->setPosition(x - widths * arrow->width(), centreY - arrow->height() / 2);
            _panel->addChild(arrow);
        }
        return arrow;
    };
    _leftArrow = addArrow(leftX, scale, 0);
    _rightArrow = addArrow(rightX, -scale, widthsIn);
}

void ListChooser::showPage() {
    if (_leftArrow && _rightArrow) {
        _leftArrow->setVisible(curPage() > 0);
        _rightArrow->setVisible(curPage() < pageMax() - 1);
    }
    int index = curPage() * ITEM_PAGE_MAX;
    for (const auto& row : std::as_const(_rows)) {
        const Item item = _items.value(index);
        row->setVisible(index < itemMax());
        row->setName(QString::number(item.id));
        row->gotoAndStop(index == _curIndex ? kFocused : kNormal);
        setTextField(row, "title", item.title);
        if (MovieClip* tag = getMovieClip(row, "tag"))
            tag->setVisible(item.tagged);
        ++index;
    }
}

void ListChooser::moveTo(int index) {
    _curIndex = std::min(index, itemMax() - 1);
    showPage();
    SoundPlayer::playSelect();
}

void ListChooser::keyHandle(const KeyEvent& e) {
    if (!e.isUp())
        return;
    switch (e.keyCode) {
    case Key::Left:
        if (curPage() > 0)
            moveTo(_curIndex - ITEM_PAGE_MAX);
        break;
    case Key::Right:
        if (curPage() < pageMax() - 1)
            moveTo(_curIndex + ITEM_PAGE_MAX);
        break;
    case Key::Up:
    case Key::Down:
        moveTo(IndexUtil::getIndexLoop(0, _curIndex + (e.keyCode == Key::Up ? -1 : 1), itemMax() - 1));
        break;
    case Key::Ok: choose(_curIndex); break;
    case Key::Back: cancel(); break;
    case Key::Menu: break;
    }
}
