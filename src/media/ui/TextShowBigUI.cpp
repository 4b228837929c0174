#include "media/ui/TextShowBigUI.h"

#include "frame/ui/AppStyle.h"
#include "frame/utils/CommUtil.h"

TextShowBigUI::TextShowBigUI(const MediaPyUtil& lookup) : TextShowUI(Global::WIDTH - 60) {
    TextFormat format = AppStyle::getEngFormat(138, Align::Center);
    if (Global::pyIsShowOn()) {
        _field = _pinyinField = addNew<QvPyTextField>(lookup);
        format.leading = 42;
        format.letterSpacing = 2;
        if (!lookup.mediaPyInfo())
            Global::alert("暂不支持显示拼音");
    } else {
        _field = addNew<QvTextField>();
        format.leading = 12;
    }
    _field->setDefaultTextFormat(format);
    _field->setWidth(_width);
    _field->setWordWrap(true);
}

bool TextShowBigUI::update(const QStringList& lines, const QString& current, int /*index*/) {
    if (lines.isEmpty())
        return false;
    QString text = current.isNull() ? lines.first() : current;
    _field->setText(orEmpty(CommUtil::replacePunctuation(text.remove('\r').remove('\n'))));
    // The first row of pinyin lies above the field's own height.
    _height = qRound(_field->getMainTF().y() + _field->height()) + 20;
    drawBox(QRect(0, 0, _width, _height), 20);
    return true;
}

QString TextShowBigUI::getCurHzString() const {
    return _pinyinField ? _pinyinField->getCurPys() : _field->text();
}
