/*
 * Lays out the on-screen keys in a grid, moves a highlight over them and turns presses into calls
 * on `Typing`. The constructor draws the panel and adds the buttons; afterwards arrows, presses
 * and real-keyboard text change `_typing` or the highlight and end in `refresh`, which updates
 * every button. `isUsable` decides which keys respond, and `refresh` keeps the highlight on a
 * usable one, on which `moveHighlight` relies. Coordinates belong to a 1280 by 720 design, with y
 * negative above the lower edge.
 */
#include "platform/input/KeypadView.h"

#include <cmath>

namespace {

constexpr QSizeF kDesignSize{1280, 720};
constexpr int kColumns = 12;
/// Row 0 holds the candidates and exists only where the field takes Chinese.
constexpr int kRows = 5;
constexpr QSizeF kCell{96, 56};
constexpr double kGap = 8;
constexpr double kTopMargin = 14;
constexpr double kBottomMargin = 28;
constexpr double kSideMargin = 20;
constexpr double kLeft = (kDesignSize.width() - kColumns * kCell.width()) / 2;
constexpr double kKeyCorner = 24;
constexpr double kPanelCorner = 64;
constexpr double kUnusableAlpha = 0.3;

constexpr Rgb kPaper = 0xFFF8E7, kInk = 0x3B2F2A, kSky = 0x9FD8F0, kMeadow = 0xA8E0B0, kSun = 0xFFC83D;
constexpr Rgb kFocus = 0xE99100, kTeal = 0x1F7A8C, kDeepTeal = 0x155866;

Ref<TextField> addLabel(Container& parent, const TextFormat& format, const QRectF& box) {
    auto label = parent.addNew<TextField>(format);
    label->setPosition(box.topLeft());
    label->setSize(box.width(), box.height());
    label->setCenteredVertically(true);
    label->setOverflow(Overflow::Shrink);
    return label;
}

} // namespace

class KeypadView::Button : public Container {
public:
    // The face is centred on the button's origin: with a span of 1 it starts at (-44, -24) and is
    // 88 by 48, which leaves half of `kGap` free on each side of the cell.
    Button(Role role, int row, double column, int span, int value)
        : role(role), row(row), column(column), value(value),
          _face(QPointF(kGap - span * kCell.width(), kGap - kCell.height()) / 2,
                QSizeF(span * kCell.width() - kGap, kCell.height() - kGap)) {
        // The blank is labelled with a word, so it takes the font and size of the command keys.
        const bool writes = role == Role::Character && value != ' ';
        const Font font = writes ? Font::Pinyin : Font::Device;
        _label = addLabel(*this, {font, writes || role == Role::Candidate ? 36.0 : 28.0, kInk, Align::Center},
                          _face);
    }

    void show(const QString& label, bool usable, bool highlighted) {
        _label->setText(label);
        setAlpha(usable ? 1 : kUnusableAlpha);
        // Apart from the fixed role, the face depends on the highlight alone, so it is redrawn
        // only when that changes; an empty drawing marks the first call.
        if (std::exchange(_highlighted, highlighted) == highlighted && !drawing().isEmpty())
            return;
        drawing().clear();
        if (highlighted) {
            drawing().fillRoundRect(_face.adjusted(-7, -7, 7, 7), kKeyCorner + 14, kPaper);
            drawing().fillRoundRect(_face.adjusted(-4, -4, 4, 4), kKeyCorner + 8, kFocus);
        } else {
            drawing().fillRoundRect(_face.translated(0, 3), kKeyCorner, kDeepTeal);
        }
        drawing().fillRoundRect(_face, kKeyCorner, highlighted ? kSun : color());
    }

    const Role role;
    const int row;
    /// Of the middle.
    const double column;
    /// The character, the candidate's place or the step of a page.
    const int value;

private:
    Rgb color() const {
        return role == Role::Done                                   ? kMeadow
               : role == Role::Character || role == Role::Candidate ? kPaper
                                                                    : kSky;
    }

    QRectF _face;
    Ref<TextField> _label;
    bool _highlighted = false;
};

KeypadView::KeypadView(Typing typing, Action done)
    : _typing(std::move(typing)), _done(std::move(done)), _firstRow(_typing.takesChinese() ? 0 : 1) {
    setName("keypad");
    // This is -322 with the candidate row and -266 without; the panel reaches from there down to
    // 0.
    const double top = rowTop(_firstRow) - kTopMargin;
    const QRectF panel(kLeft - kSideMargin, top, kColumns * kCell.width() + 2 * kSideMargin, -top);
    drawing().fillRoundRect(panel, kPanelCorner, kTeal);
    // Squares the two lower corners, so that only the upper ones stay round.
    drawing().fillRect(panel.adjusted(0, kPanelCorner, 0, 0), kTeal);
    if (_typing.takesChinese())
        addCandidateRow();
    addRows();
    // Gives "a" where the field accepts it. The `Case` key in row 2 is always usable, so the
    // result is never null.
    _highlighted = nearestInRow(2, 0);
    refresh();
}

KeypadView::~KeypadView() = default;

void KeypadView::fitTo(QSizeF display) {
    // The smaller ratio makes the design fit both ways: 1024 by 768 gives 0.8, not 1.07.
    const double scale =
        std::min(display.width() / kDesignSize.width(), display.height() / kDesignSize.height());
    setScale(scale);
    setPosition((display.width() - kDesignSize.width() * scale) / 2, display.height());
}

/// The origin is the lower left corner.
double KeypadView::rowTop(int row) const {
    // Row 4 starts at -28 - 56 = -84 and row 0 at -28 - 5 * 56 = -308.
    return -kBottomMargin - (kRows - row) * kCell.height();
}

// The pinyin box takes columns 0 and 1, the eight candidates 2 to 9 and the page keys 10 and 11,
// so a larger `kPageSize` would run into the page keys.
void KeypadView::addCandidateRow() {
    const QRectF box(kLeft + kGap / 2, rowTop(0) + kGap / 2, 2 * kCell.width() - kGap, kCell.height() - kGap);
    drawing().fillRoundRect(box, kKeyCorner, kDeepTeal);
    _pinyin = addLabel(*this, {Font::Pinyin, 32, kPaper, Align::Center}, box);
    for (int i = 0; i < Typing::kPageSize; ++i)
        addButton(Role::Candidate, 0, 2 + i, 1, i);
    addButton(Role::Page, 0, 10, 1, -1);
    addButton(Role::Page, 0, 11, 1, 1);
}

// Within a row, buttons must be added from left to right, since `moveHighlight` steps through them
// in the order of `_buttons`.
void KeypadView::addRows() {
    addCharacters(1, "1234567890");
    addButton(Role::Erase, 1, 10, 2);
    addCharacters(2, "abcdefghij");
    addButton(Role::Case, 2, 10, 2);
    addCharacters(3, "klmnopqrst");
    addCharacters(4, "uvwxyz");
    addButton(Role::Character, 4, 6, 4, ' ');
    addButton(Role::Language, 3, 10, 2);
    _doneButton = addButton(Role::Done, 4, 10, 2);
}

void KeypadView::addCharacters(int row, const QString& characters) {
    for (int column = 0; column < characters.size(); ++column)
        addButton(Role::Character, row, column, 1, characters[column].unicode());
}

KeypadView::Button* KeypadView::addButton(Role role, int row, int column, int span, int value) {
    // A span of 2 from column 10 has its middle at 11, so x becomes 64 + 11 * 96 = 1120.
    Button* const button = addNew<Button>(role, row, column + span / 2.0, span, value);
    button->setPosition(kLeft + button->column * kCell.width(), rowTop(row) + kCell.height() / 2);
    button->addEventListener(PointerEvent::CLICK, this, [this, button] { press(button); });
    // `_buttons` keeps the order of adding, while `refresh` reorders the children.
    return _buttons.emplace_back(button);
}

QChar KeypadView::characterOf(const Button& button) const {
    const QChar character(button.value);
    // In Chinese mode a capital goes straight into the text, as `Typing::type` takes only small
    // letters for pinyin.
    return _capitals ? character.toUpper() : character;
}

QString KeypadView::labelOf(const Button& button) const {
    switch (button.role) {
    case Role::Character: return button.value == ' ' ? QString("空格") : characterOf(button);
    case Role::Candidate: return _typing.candidates().value(button.value);
    case Role::Page: return button.value < 0 ? "上页" : "下页";
    case Role::Erase: return "删除";
    // This label and the next name what a press switches to, not the present state.
    case Role::Case: return _capitals ? "小写" : "大写";
    case Role::Language: return _typing.chinese() ? "英文" : "中文";
    case Role::Done: break;
    }
    return "完成";
}

bool KeypadView::isUsable(const Button& button) const {
    switch (button.role) {
    case Role::Character: return _typing.accepts(characterOf(button));
    case Role::Candidate: return button.value < _typing.candidates().size();
    case Role::Page: return _typing.canTurnPage(button.value);
    case Role::Language: return _typing.takesChinese();
    default: return true;
    }
}

KeypadView::Button* KeypadView::nearestInRow(int row, double column) const {
    Button* nearest = nullptr;
    // Ties go to the button added first: up from the blank, whose middle is 8, "r" at 7.5 wins
    // over "s" at 8.5.
    for (Button* button : _buttons) {
        if (button->row == row && isUsable(*button) &&
            (!nearest || std::abs(button->column - column) < std::abs(nearest->column - column)))
            nearest = button;
    }
    return nearest;
}

void KeypadView::moveHighlight(Key arrow) {
    const int step = arrow == Key::Left || arrow == Key::Up ? -1 : 1;
    if (arrow == Key::Left || arrow == Key::Right) {
        std::vector<Button*> row;
        std::ranges::copy_if(_buttons, std::back_inserter(row), [this](const Button* button) {
            return button->row == _highlighted->row && isUsable(*button);
        });
        // Adding the size keeps the sum from going negative: left from index 0 of 8 gives 7, the
        // last key.
        const auto index = std::ranges::find(row, _highlighted) - row.begin();
        _highlighted = row[(index + step + std::ssize(row)) % std::ssize(row)];
    } else {
        Button* next = nullptr;
        // Rows without a usable key, such as row 0 without candidates, are passed over. Rows 1, 2
        // and 4 always have one, so the loop ends.
        for (int row = _highlighted->row; !next;) {
            row = (row + step + kRows) % kRows;
            // The best candidate is the first.
            next = nearestInRow(row, row == 0 ? 0 : _highlighted->column);
        }
        _highlighted = next;
    }
    refresh();
}

void KeypadView::pressHighlighted() {
    press(_highlighted);
}

bool KeypadView::highlightedRepeats() const {
    // Other keys act once per press, however long OK is held.
    return _highlighted->role == Role::Erase;
}

void KeypadView::press(Button* button) {
    if (!isUsable(*button))
        return;
    _highlighted = button;
    switch (button->role) {
    case Role::Character: _typing.type(characterOf(*button)); break;
    case Role::Candidate: _typing.choose(button->value); break;
    case Role::Page: _typing.turnPage(button->value); break;
    case Role::Erase: _typing.erase(); break;
    case Role::Case: _capitals = !_capitals; break;
    case Role::Language: _typing.setChinese(!_typing.chinese()); break;
    case Role::Done:
        // The waiting pinyin is entered before `_done` is called, which closes the keypad.
        // `refresh` still runs after that, so the caller must keep the view alive.
        _typing.finish();
        _done();
        break;
    }
    refresh();
}

void KeypadView::type(const QString& text) {
    for (const QChar character : text)
        _typing.type(character);
    _highlighted = _doneButton;
    refresh();
}

void KeypadView::backspace() {
    _typing.erase();
    // Types nothing, but moves the highlight and refreshes.
    type({});
}

void KeypadView::refresh() {
    // Choosing a candidate, for one, empties row 0: from the first candidate, at 2.5, the
    // highlight drops to "c" in row 2.
    if (!isUsable(*_highlighted)) {
        Button* const neighbour = nearestInRow(_highlighted->row, _highlighted->column);
        _highlighted = neighbour ? neighbour : nearestInRow(2, _highlighted->column);
    }
    for (Button* button : _buttons)
        button->show(labelOf(*button), isUsable(*button), button == _highlighted);
    // Its ring lies over its neighbours.
    if (children().back().get() != _highlighted)
        addChild(_highlighted);
    if (_pinyin)
        _pinyin->setText(!_typing.pinyin().isEmpty() ? _typing.pinyin()
                         : _typing.chinese()         ? "拼音"
                                                     : "英文");
}
