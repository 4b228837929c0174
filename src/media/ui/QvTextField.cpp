#include "media/ui/QvTextField.h"

#include "dataserver/base/UserInfo.h"
#include "frame/ui/Global.h"

QvTextField::QvTextField() : _mainTF(addNew<TextField>()) {
    addEventListener(ADDED_TO_DISPLAY, this, [this] {
        removeEventListener(ADDED_TO_DISPLAY, this);
        drawText();
    });
}

void QvTextField::setText(const QString& text) {
    if (text.isNull() || text == _curText)
        return;
    _curText = text;
    _mainTF->setText(text);
    if (_autoHeight)
        setHeight(std::min(textHeight() + 10, _maxHeight));
    if (text.isEmpty())
        clearMarks();
    else
        drawText();
}

void QvTextField::setWidth(double width) {
    _mainTF->setWidth(width);
    // The characters have moved, and the marks that are there must move with them.
    if (onDisplay())
        drawText();
}

void QvTextField::scrollBeyond(double height) {
    _heightLimit = height;
    drawText();
}

void QvTextField::setScrollH(double offset) {
    // A line that has scrolled to its end stays as it is, frame after frame.
    const double before = scrollH();
    _mainTF->setScrollH(offset);
    if (scrollH() != before)
        drawText();
}

void QvTextField::setScrollV(int line) {
    _mainTF->setScrollV(line);
    drawText();
}

void QvTextField::clearMarks() {
    drawing().clear();
    _textRects.clear();
}

void QvTextField::drawText() {
    if (!_drawLineEnable || _curText.isEmpty())
        return;
    setHeight(std::min(textHeight() + 4 + (numLines() > 1 ? _mainTF->format().leading : 0), _heightLimit));

    QvTextField::clearMarks();
    // One pass over the layout, and marks only where a character shows.
    const auto boxes = _mainTF->characterBoxes();
    _textRects.reserve(boxes.size());
    for (int i = 0; i < text().size(); ++i) {
        const auto& box = boxes[i];
        _textRects.push_back(
            {text()[i], box ? std::optional(box->translated(0, _mainTF->y())) : std::nullopt});
        if (!box)
            continue;
        if (isStudyCharacter(i))
            underline(*_textRects.back().rect, 0.2, 1, 0x222222);
        if (Global::_userInfo->hzIsStudyed(text()[i]))
            underline(*_textRects.back().rect, 0.8, 3, 0xFF2222);
    }
}

bool QvTextField::isStudyCharacter(qsizetype index) const {
    return index < banduFlg.size() ? banduFlg[index] == '1' : Global::supportBanduHz(text()[index]);
}

void QvTextField::underline(const QRectF& box, double share, double thickness, Rgb color) {
    const double reach = box.width() * share / 2;
    // A character that is scrolled half out must not leave its mark beside the field.
    const double left = std::max(box.center().x() - reach, 0.0);
    const double right = std::min(box.center().x() + reach, width());
    if (left < right)
        drawing().line({left, box.bottom() - 2}, {right, box.bottom() - 2}, thickness, color);
}
