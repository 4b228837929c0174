/*
 * Shows a line as a wrapped block and scrolls it in step with the share of its time that has
 * passed. The base class finds the line and fills the field; its line event then calls
 * `centreField`.
 */
#include "media/ui/GsKscSprite.h"

#include "frame/base/CustomEvent.h"

GsKscSprite::GsKscSprite(int w, int h) : KscSprite(w, h) {
    _removePun = false;
    _hzSize = 58;
    addEventListener(CustomEvent::UPDATE_LINE, this, &GsKscSprite::centreField);
}

void GsKscSprite::initUI() {
    _curlineTF = createLineField("", _hzSize, 4);
    _curlineTF->setWordWrap(true);
    _curlineTF->scrollBeyond(_height);
    addUI(_curlineTF);
}

void GsKscSprite::centreField() {
    _curlineTF->setY((_height - _curlineTF->height()) / 2);
}

void GsKscSprite::update(int time) {
    KscSprite::update(time);
    if (!_curlineTF || time <= _lineStarttime || _lineEndtime <= _lineStarttime)
        return;
    // A double, so that the division keeps its fraction: at 3000 in a line from 2000 to 6000 the
    // share is 0.25, which with a `maxScrollV` of 8 is row 2. The field is never scrolled back
    // here.
    const double start = _lineStarttime;
    const double share = std::min((time - start) / (_lineEndtime - start), 1.0);
    if (const int row = qRound(share * _curlineTF->maxScrollV()); _curlineTF->scrollV() < row)
        _curlineTF->setScrollV(row);
}

void GsKscSprite::setText(const QString& str) {
    KscSprite::setText(str);
    _curlineTF->setHeight(_curlineTF->textHeight() + 40);
}

QString GsKscSprite::getCurString() const {
    return _curlineTF ? _curlineTF->getLineText(_curlineTF->scrollV() - 1) : QString();
}
