#include "media/ui/TextShowMutiLineUI.h"

#include "dataserver/utils/ChineseText.h"
#include "frame/ui/AppStyle.h"
#include "frame/utils/CommUtil.h"

#include <algorithm>

namespace {

constexpr double kMargin = 5;
constexpr double kFirstRowTop = 105;
constexpr double kMissingRowHeight = 83;

} // namespace

TextShowMutiLineUI::TextShowMutiLineUI()
    : TextShowUI(Global::WIDTH - 100, Global::HEIGHT - 200), _focusBar(addNew<Container>()) {
    drawBox(QRect(0, 65, _width, _height + 10), 50);
    for (auto& row : _rows) {
        row = addNew<QvTextField>();
        row->setDefaultTextFormat(AppStyle::getEngFormat(64, Align::Center));
        row->setWidth(_width - 2 * kMargin);
        row->setHeight(70);
        row->setX(kMargin);
        row->getMainTF().setOverflow(Overflow::Shrink);
    }
}

bool TextShowMutiLineUI::update(const QStringList& lines, const QString& current, int index) {
    if (lines.isEmpty())
        return false;
    const QString previousText = _curText;
    int middle = 0;
    if (!current.isNull()) {
        _curText = replaceFirst(current, "\r", "");
        middle = std::max(static_cast<int>(lines.indexOf(_curText)), 0);
    }
    // The search finds the first copy of a refrain, which the caller's index puts right.
    if (index >= 0 && (_curText == previousText || std::abs(middle - _previousIndex) > 1))
        middle = index;
    _previousIndex = middle;
    showAround(lines, middle);
    return false;
}

void TextShowMutiLineUI::showAround(const QStringList& lines, int middle) {
    // A row that stays in view keeps its line and only moves, so that a step to the next line paints only the
    // row that comes in.
    const int rows = static_cast<int>(_rows.size());
    if (const int shown = std::exchange(_shownMiddle, middle);
        shown >= 0 && std::abs(middle - shown) < rows) {
        std::ranges::rotate(_rows, _rows.begin() + (middle - shown + rows) % rows);
        // Read from the top down, as they are placed.
        const int first = childIndex(_focusBar) + 1;
        for (int row = 0; row < rows; ++row)
            addChildAt(_rows[row], first + row);
    }
    _focusBar->drawing().clear();
    double y = kFirstRowTop;
    int line = middle - static_cast<int>(_rows.size()) / 2;
    for (const auto& row : _rows) {
        row->setVisible(line >= 0 && line < lines.size());
        if (row->visible()) {
            row->setText(orEmpty(CommUtil::replacePunctuation(lines[line])));
            row->setHeight(row->textHeight() + 5);
            row->setY(y);
            if (line == middle)
                _focusBar->drawing().fillRect({kMargin, y, row->width(), row->height()}, kBorderColor, 0.2);
        }
        y += row->visible() ? row->height() : kMissingRowHeight;
        ++line;
    }
}
