#include "media/ui/MediaImageUI.h"

#include "dataserver/utils/Ceilings.h"
#include "media/utils/LrcParser.h"
#include "media/utils/SubtitleFile.h"
#include "platform/display/Tween.h"

namespace {

constexpr double kFadeSeconds = 0.8;

} // namespace

void MediaImageUI::load(const QString& archive) {
    _archive = make<ZipUtil>(archive);
    const Bytes list = _archive->getZipFile("img.ksc", Ceilings::kPictureList);
    if (!list)
        return;
    _list = LrcParser::parse(SubtitleFile::decode(*list));
    _list.bound(Ceilings::kPictures, Ceilings::kSubtitleLineLength);
    _previous = addNew<Container>();
    _previous->setClip(QRectF({}, _size));
    _picture = addNew<ImageSprite>(_size.width(), _size.height());
    _picture->_scaleType = ImageSprite::SCALE_CROP;
}

void MediaImageUI::update(int time) {
    if (!hasPictures())
        return;
    const auto& lines = std::as_const(_list._kscLineInfos);
    const auto coming =
        std::ranges::find_if(lines, [time](const KscLineInfo& line) { return line._startTime >= time; });
    const int index = std::max(static_cast<int>(coming - lines.begin()) - 1, 0);
    if (std::exchange(_shownIndex, index) != index)
        showPicture(lines[index]._text);
}

void MediaImageUI::showPicture(const QString& name) {
    const Bytes bytes = _archive->getZipFile(name, Ceilings::kZipPicture);
    if (!bytes)
        return;
    if (_picture->isLoaded())
        keepBehind(_picture->_imageBmp);
    _picture->unload();
    _picture->loadByteArray(*bytes);
    _picture->setAlpha(0);
    Tween::to(_picture, kFadeSeconds, {.alpha = 1});
}

void MediaImageUI::keepBehind(Bitmap* picture) {
    // The picture itself moves, which spares copying it and scaling it to the screen a second time.
    _previous->removeChildren();
    _previous->addChild(picture);
    if (_previous->drawing().isEmpty())
        _previous->drawing().fillRect(QRectF({}, _size), 0);
}

void MediaImageUI::unload() {
    _archive = nullptr;
    _list = {};
}
