/*
 * Picks one character size for the whole text, then shows the lines in pairs, centred at a quarter
 * and three quarters of the height. Both lines of a pair are announced, though the text changes
 * only with the pair.
 */
#include "media/ui/GuoXueKscSprite.h"

namespace {

constexpr qsizetype kLineWidth = 540;
constexpr qsizetype kLargestSize = 80;

} // namespace

void GuoXueKscSprite::initUI() {
    if (!_kscInfo)
        return;
    qsizetype longest = 1;
    for (const QString& text : _kscInfo->texts())
        longest = std::max(longest, text.size());
    // A longest line of 7 characters gives 77; 5 would give 108 and is held at 80. `longest`
    // starts at 1, so an empty text does not divide by zero.
    _hzSize = static_cast<int>(std::clamp<qsizetype>(kLineWidth / longest, 1, kLargestSize));

    const auto addLineAt = [this](double middle) {
        const auto field = createLineField("--", _hzSize);
        addUI(field, 0, middle - field->height() / 2);
        return field;
    };
    _curlineTF = addLineAt(_height * 0.25);
    _secondLineTF = addLineAt(_height * 0.75);
}

void GuoXueKscSprite::update(int time) {
    if (!_curlineTF || !_kscInfo || !reachLine(time))
        return;
    const int first = _curLine - _curLine % 2;
    _curlineTF->setText(_kscInfo->textAt(first));
    _secondLineTF->setText(_kscInfo->textAt(first + 1));
    announceLine();
}

QString GuoXueKscSprite::getCurString() const {
    return _curlineTF ? _curlineTF->text() + _secondLineTF->text() : QString();
}

QString GuoXueKscSprite::getCurStringOneLine() const {
    return _kscInfo ? _kscInfo->texts(_curLine, 1).value(0) : QString();
}
