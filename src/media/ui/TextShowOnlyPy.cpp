/*
 * Looks up the pinyin of a line and shows it alone, in a box that follows the height of the text.
 * prepare puts the result of the same lookup into the hidden field, so that showText can swap it
 * in when that line comes.
 */
#include "media/ui/TextShowOnlyPy.h"

#include "dataserver/model/MediaModel.h"
#include "frame/ui/AppStyle.h"

namespace {

constexpr int kPadding = 30;

} // namespace

TextShowOnlyPy::TextShowOnlyPy(const MediaInfo* item)
    : TextShowUI(Global::WIDTH - 60),
      _lookup(item ? MediaModel::getInstance().getMediaPyInfo(item->tname(), item->_avtid) : std::nullopt) {
    // Without an item the lookup is given nothing, and the alert appears as well.
    if (!_lookup.mediaPyInfo())
        Global::alert(kNoPinyin);
    addFields([this] {
        const auto field = make<QvTextField>();
        field->setDefaultTextFormat(AppStyle::getPyFormat(120, Align::Center));
        field->setWidth(_width);
        field->setWordWrap(true);
        return field;
    });
}

bool TextShowOnlyPy::update(const QStringList& lines, const QString& current, int /*index*/) {
    if (lines.isEmpty())
        return false;
    const QString pinyin = _lookup.getPy(current.isNull() ? lines.first() : current);
    setVisible(!pinyin.isEmpty());
    if (pinyin.isEmpty())
        return false;
    showText(pinyin);
    const int height = static_cast<int>(_field->height());
    drawBox(QRectF(0, 0, _width, height).adjusted(-5, -5, 5, 5), 20);
    // True only when the height differs from the last one shown: 150 after 150 gives false, 270
    // after 150 gives true.
    return std::exchange(_height, height) != height;
}

void TextShowOnlyPy::prepare(const QString& coming) {
    if (const QString pinyin = _lookup.getPy(coming); !pinyin.isEmpty())
        prepareText(pinyin);
}

// Also runs for the hidden field, which thus has its final height before the swap. Text 120.4 high
// gives 120 + 30 = 150.
void TextShowOnlyPy::fill(QvTextField& field, const QString& text) {
    field.setText(text);
    field.setHeight(qRound(field.textHeight()) + kPadding);
}
