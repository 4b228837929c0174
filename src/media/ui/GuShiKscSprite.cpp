/*
 * Lays a poem out as a fixed heading over a clipped body, and changes the body a page at a time.
 * The base class finds the current line, from which the page is worked out anew whenever it is
 * needed. Each update also moves a title that is too wide for the view.
 */
#include "media/ui/GuShiKscSprite.h"

#include "frame/utils/CommUtil.h"
#include "platform/display/Tween.h"

namespace {

constexpr int kHeadingLines = 2;
constexpr int kPageLines = 4;
constexpr double kTitleSize = 52;
constexpr double kAuthorSize = 32;
constexpr double kBodySize = 58;
constexpr double kBodyHeight = 355;
constexpr QPointF kTitlePlace{-10, -25};
constexpr QPointF kBodyPlace{-12, 135};
constexpr double kTitleStep = 2;

} // namespace

GuShiKscSprite::GuShiKscSprite(int w, int h) : KscSprite(w, h) {
    addEventListener(ADDED_TO_DISPLAY, this, [this] { _displayed = true; });
}

void GuShiKscSprite::initUI() {
    // Without both heading lines no field is made, and `_bodyTF` stays null, which keeps `update`
    // from doing anything.
    if (!_kscInfo || _kscInfo->totalLine() < kHeadingLines)
        return;
    addHeading();
    const auto holder = addNew<Container>();
    holder->setPosition(kBodyPlace);
    holder->setClip(QRectF(0, 0, _width, kBodyHeight));
    // The first page goes in at once, because `createLineField` takes the field's height from its
    // text.
    _bodyTF = createLineField(versesOf(0).join('\n'), kBodySize);
    holder->addChild(_bodyTF);
}

void GuShiKscSprite::addHeading() {
    _titleTF = createLineField(CommUtil::replaceZWPunctuation(_kscInfo->textAt(0)), kTitleSize);
    addUI(_titleTF, kTitlePlace.x(), kTitlePlace.y());
    addUI(createLineField(CommUtil::replaceZWPunctuation(_kscInfo->textAt(1)), kAuthorSize), kTitlePlace.x(),
          _titleTF->y() + _titleTF->height() + 12);

    const double titleWidth = _titleTF->textWidth() + 5;
    _titleScrolls = titleWidth > _width;
    if (_titleScrolls) {
        _titleTF->setWidth(titleWidth);
        // From the title's top, so that its characters keep their heads.
        setClip(QRectF(QPointF(0, kTitlePlace.y()), QPointF(_width - 10, _height - 10)));
    }
}

// One step for each update. In a view 600 wide a title text of 800 slides left until its x is
// below -230, then glides back to 10; the steps wait while that tween runs.
void GuShiKscSprite::slideTitle() {
    if (!_titleScrolls || Tween::running(_titleTF))
        return;
    _titleTF->setX(_titleTF->x() - kTitleStep);
    if (_width - _titleTF->x() > _titleTF->textWidth() + 30)
        Tween::to(_titleTF, 1, {.x = 10});
}

void GuShiKscSprite::update(int time) {
    // Returning before `reachLine` leaves the line unmarked, so the first update on the display
    // still counts as a change and is announced.
    if (!_displayed || !_bodyTF)
        return;
    // Comes before the line test, since the title must move between line changes too.
    slideTitle();
    if (!reachLine(time))
        return;
    _bodyTF->setText(versesOf(currentPage()).join('\n'));
    announceLine();
}

int GuShiKscSprite::currentPage() const {
    return std::max(_curLine - kHeadingLines, 0) / kPageLines;
}

QStringList GuShiKscSprite::versesOf(int page) const {
    return _kscInfo->texts(kHeadingLines + page * kPageLines, kPageLines);
}

QString GuShiKscSprite::getCurString() const {
    return _displayed && _kscInfo ? (_kscInfo->texts(0, kHeadingLines) + versesOf(currentPage())).join("")
                                  : "";
}

QString GuShiKscSprite::getCurStringOneLine() const {
    return _displayed && _kscInfo ? _kscInfo->texts(_curLine, 1).value(0) : QString();
}

void GuShiKscSprite::unload() {
    // The tween works on the title by itself, so it is taken off before the rest is unloaded.
    Tween::remove(_titleTF);
    KscSprite::unload();
}
