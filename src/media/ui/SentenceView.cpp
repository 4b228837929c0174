/*
 * Lays a text out in one row of cells, each a character with its pinyin above. load() takes the
 * readings from _pyArray, looks up those that are lacking, sizes the cells by the longest one, and
 * finally enlarges the view to what it holds. Readings that were looked up stay until unload(), so
 * a load() before that uses them again, even for another text.
 */
#include "media/ui/SentenceView.h"

#include "dataserver/utils/DataUtil.h"
#include "frame/ui/BaseSprite.h"
#include "frame/ui/Global.h"

namespace {

constexpr double kCellGap = 4;

} // namespace

SentenceView::SentenceView(int w, int h, bool bBg) : GridSprite(w, h, h / 5, bBg) {}

QStringList SentenceView::readingsOf(const QString& text) const {
    // With 3 readings for 5 characters, only the last 2 are looked up.
    QStringList readings = _pyArray.mid(0, text.size());
    for (const QChar character : text.mid(readings.size()))
        readings.append(Global::_data->getPinyinByHz(character));
    return readings;
}

void SentenceView::load(const QString& text, int pysize, int hzsize) {
    // A size of 0 is derived from the height: 120 gives 20 for the pinyin and 58 for the
    // characters.
    pysize = pysize != 0 ? pysize : _height / 6;
    hzsize = hzsize != 0 ? hzsize : _height / 2 - 2;
    const QStringList readings = readingsOf(text);
    if (_pyArray.isEmpty())
        _pyArray = readings;

    qsizetype longest = 0;
    for (const QString& reading : readings)
        longest = std::max(longest, reading.size());
    // A longest reading of 6 letters at size 20 gives 6 * 12 + 8 = 80.
    const int pinyinWidth = static_cast<int>(longest * (pysize / 2.0 + 2) + 8);
    const double wordWidth = (text.size() - 0.5) * std::max(pinyinWidth, hzsize);

    double x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto pinyin = BaseSprite::createTextPy(readings[i], pysize, _pyColor);
        const auto character = BaseSprite::createTextEng(text[i], hzsize, false, Align::Center, _hzColor);
        const double cellWidth = std::max<double>(pinyinWidth, character->textWidth() + 4);
        pinyin->setSize(cellWidth, pinyin->textHeight() + 4);
        character->setSize(cellWidth, character->textHeight() + 4);

        const int cellHeight = static_cast<int>(pinyin->height() + character->height());
        // The height grows before the padding is taken from it, so a centred row gets no negative
        // _padY.
        _height = std::max(_height, cellHeight);
        if (_algin == Align::Center) {
            _padX = std::max(static_cast<int>((_width - wordWidth) / 2), 0);
            _padY = (_height - cellHeight) / 2;
        }
        pinyin->setPosition(x + _padX, _padY);
        character->setPosition(x + _padX, pysize + _padY);
        addChild(pinyin);
        addChild(character);
        x += cellWidth + kCellGap;
    }
    _width = std::max(_width, static_cast<int>(width()));
    _height = std::max(_height, static_cast<int>(height()));
}

void SentenceView::unload() {
    GridSprite::unload();
    _pyArray.clear();
}
