#include "media/ui/MediaImageUI.h"

#include "dataserver/utils/Ceilings.h"
#include "media/utils/LrcParser.h"
#include "media/utils/SubtitleFile.h"
#include "platform/core/Clock.h"
#include "platform/display/Tween.h"

namespace {

constexpr double kFadeSeconds = 0.8;
/// After a picture has come, the next is decoded once its fade is over.
constexpr int kAheadMilliseconds = 1000;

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
        showPicture(index);
}

void MediaImageUI::showPicture(int index) {
    const QString& name = _list._kscLineInfos[index]._text;
    const bool ready = _ahead.index == index && _ahead.decoded;
    const Bytes bytes = ready ? Bytes(QByteArray()) : _archive->getZipFile(name, Ceilings::kZipPicture);
    if (!bytes)
        return;
    if (_picture->isLoaded())
        keepBehind(_picture->_imageBmp);
    _picture->unload();
    if (ready) {
        // Shown in the next frame, as a picture decoded now would be, and not in the one that changes the
        // lines.
        Clock::after(1, {_ahead.loader.get(), [this, picture = _ahead.picture] { _picture->show(picture); }});
    } else {
        _ahead = {};
        _picture->loadByteArray(*bytes);
    }
    _picture->setAlpha(0);
    Tween::to(_picture, kFadeSeconds, {.alpha = 1});
    Clock::after(kAheadMilliseconds, {this, [this, next = index + 1] {
                                          if (_shownIndex == next - 1)
                                              decodeAhead(next);
                                      }});
}

void MediaImageUI::decodeAhead(int index) {
    if (!_archive || index >= static_cast<int>(_list._kscLineInfos.size()))
        return;
    _ahead = {.index = index, .loader = make<Object>()};
    const Bytes bytes = _archive->getZipFile(_list._kscLineInfos[index]._text, Ceilings::kZipPicture);
    if (!bytes) {
        _ahead = {};
        return;
    }
    // Scaled there to the pixels it covers on the screen, so that the frame that shows it only copies it.
    const QSizeF shown = QSizeF(_size) * std::max(std::abs(_picture->displayMatrix().a),
                                                  std::abs(_picture->displayMatrix().d));
    Bitmap::decode(*bytes, QSize(qCeil(shown.width() - 1e-3), qCeil(shown.height() - 1e-3)),
                   {_ahead.loader.get(), [this](const Ref<Bitmap>& picture) {
                        _ahead.picture = picture;
                        _ahead.decoded = true;
                    }});
}

void MediaImageUI::keepBehind(Bitmap* picture) {
    // The picture itself moves, which spares copying it and scaling it to the screen a second time.
    _previous->removeChildren();
    _previous->addChild(picture);
    if (_previous->drawing().isEmpty())
        _previous->drawing().fillRect(QRectF({}, _size), 0);
}

void MediaImageUI::unload() {
    _ahead = {};
    _archive = nullptr;
    _list = {};
}
