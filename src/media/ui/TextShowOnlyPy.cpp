#include "media/ui/TextShowOnlyPy.h"

#include "dataserver/model/MediaModel.h"
#include "frame/ui/AppStyle.h"

TextShowOnlyPy::TextShowOnlyPy(const MediaInfo* item)
    : TextShowUI(Global::WIDTH - 60),
      _lookup(item ? MediaModel::getInstance().getMediaPyInfo(item->tname(), item->_avtid) : std::nullopt),
      _field(addNew<QvTextField>()) {
    if (!_lookup.mediaPyInfo())
        Global::alert(kNoPinyin);
    _field->setDefaultTextFormat(AppStyle::getPyFormat(120, Align::Center));
    _field->setWidth(_width);
    _field->setWordWrap(true);
}

bool TextShowOnlyPy::update(const QStringList& lines, const QString& current, int /*index*/) {
    if (lines.isEmpty())
        return false;
    const QString pinyin = _lookup.getPy(current.isNull() ? lines.first() : current);
    setVisible(!pinyin.isEmpty());
    if (pinyin.isEmpty())
        return false;
    _field->setText(pinyin);
    const int height = qRound(_field->textHeight()) + 30;
    _field->setHeight(height);
    drawBox(QRectF(0, 0, _width, height).adjusted(-5, -5, 5, 5), 20);
    return std::exchange(_height, height) != height;
}
