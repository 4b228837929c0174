/*
 * Builds two alike fields for one large line and sizes the box to the line shown. Both update and
 * prepare pass their text through shownLine, because showText swaps in the prepared field only
 * when the two strings are equal.
 */
#include "media/ui/TextShowBigUI.h"

#include "frame/ui/AppStyle.h"
#include "frame/utils/CommUtil.h"

TextShowBigUI::TextShowBigUI(const MediaPyUtil& lookup) : TextShowUI(Global::WIDTH - 60) {
    TextFormat format = AppStyle::getEngFormat(138, Align::Center);
    // Read once, for both fields: an existing view does not follow a later change of the setting.
    const bool pinyin = Global::pyIsShowOn();
    if (pinyin) {
        format.leading = 42;
        format.letterSpacing = 2;
        if (!lookup.mediaPyInfo())
            Global::alert("暂不支持显示拼音");
    } else {
        format.leading = 12;
    }
    addFields([&]() -> Ref<QvTextField> {
        const Ref<QvTextField> field =
            pinyin ? Ref<QvTextField>(make<QvPyTextField>(lookup)) : make<QvTextField>();
        field->setDefaultTextFormat(format);
        field->setWidth(_width);
        field->setWordWrap(true);
        return field;
    });
}

QString TextShowBigUI::shownLine(QString text) {
    return orEmpty(CommUtil::replacePunctuation(text.remove('\r').remove('\n')));
}

bool TextShowBigUI::update(const QStringList& lines, const QString& current, int /*index*/) {
    if (lines.isEmpty())
        return false;
    // Only a null line falls back to the first one; an empty line is shown as empty.
    showText(shownLine(current.isNull() ? lines.first() : current));
    // The first row of pinyin lies above the field's own height.
    _height = qRound(_field->getMainTF().y() + _field->height()) + 20;
    drawBox(QRect(0, 0, _width, _height), 20);
    return true;
}

void TextShowBigUI::prepare(const QString& coming) {
    prepareText(shownLine(coming));
}

QString TextShowBigUI::getCurHzString() const {
    // The type of the field tells whether the constructor chose pinyin.
    const auto* pinyin = dynamic_cast<const QvPyTextField*>(_field.get());
    return pinyin ? pinyin->getCurPys() : _field->text();
}
