/*
 * Loads a picture in two steps, reading and decoding, and puts it in a clipped box. Paths, bytes
 * and ready pictures all end in `arrive`, which scales the picture, adds it and calls
 * `_competeCb`. `_loader` is set only while a picture is on its way.
 */
#include "media/ui/ImageSprite.h"

#include "platform/io/Files.h"

ImageSprite::ImageSprite(int w, int h, Completion complete, int circle, int qrcode)
    : GridSprite(w, h, 0, false), _competeCb(std::move(complete)) {
    const QRectF box = QRect(0, 0, w, h);
    setTouchEnable(false);
    setClip(box);
    if (qrcode > 0)
        drawing().fillRect(box, 0xFFFFFF);
    if (circle > 0) {
        _maskObj = addNew<Container>();
        _maskObj->drawing().fillRoundRect(box, std::min(circle, w / 2), 0);
        setMask(_maskObj);
    }
}

void ImageSprite::load(const QString& url, bool bFill) {
    // Cleared even for an empty address, so `isLoaded` turns false while an earlier picture may
    // still show.
    _loaded = false;
    if (url.isEmpty())
        return;
    _url = url;
    beginLoad(bFill);
    // A failed read goes on as empty bytes, so that it is reported the same way as a picture that
    // cannot be decoded.
    Files::fetch(url, {_loader.get(), [this](const Bytes& bytes) { decode(bytes.value_or(QByteArray())); }});
}

void ImageSprite::loadByteArray(const QByteArray& bytes, bool bFill) {
    _loaded = false;
    if (bytes.isEmpty())
        return;
    beginLoad(bFill);
    decode(bytes);
}

void ImageSprite::show(const Ref<Bitmap>& picture, bool bFill) {
    _loaded = false;
    beginLoad(bFill);
    arrive(picture);
}

void ImageSprite::unload() {
    removePictures();
    _imageBmp = nullptr;
    // A view that is used again needs its callback set again.
    _competeCb = nullptr;
    _loader = nullptr;
    _loaded = false;
}

void ImageSprite::beginLoad(bool fill) {
    // Only a load that is cut short clears the box; otherwise the old picture stays until the new
    // one covers it. The new `_loader` ends the callbacks of the old.
    if (_loader) {
        removePictures();
        setScale(1);
    }
    _fill = fill;
    _loader = make<Object>();
}

void ImageSprite::removePictures() {
    // The rounded corners stay: a mask without its parent would stand beside the view, not on it.
    for (const Ref<Element>& child : std::vector(children())) {
        if (child != _maskObj)
            removeChild(child);
    }
}

void ImageSprite::decode(const QByteArray& bytes) {
    Bitmap::decode(bytes, {_loader.get(), [this](const Ref<Bitmap>& picture) { arrive(picture); }});
}

void ImageSprite::arrive(const Ref<Bitmap>& picture) {
    // Cleared before the callback runs, so that a load begun there keeps its own loader.
    _loader = nullptr;
    if (picture) {
        picture->setSmoothing(_fill);
        if (_fill)
            fit(*picture);
        _imageBmp = picture;
        addChild(picture);
        _loaded = true;
    }
    _competeCb(picture);
}

// For a box of 200 by 100 and a picture of 400 by 400 the ratios are 0.5 and 0.25: cropping gives
// 200 by 200, cut by the clip, fitting gives 100 by 100, and stretching gives 200 by 100.
void ImageSprite::fit(Bitmap& picture) const {
    const double rx = static_cast<double>(_width) / picture.pixelWidth();
    const double ry = static_cast<double>(_height) / picture.pixelHeight();
    switch (_scaleType) {
    case SCALE_CROP: picture.setScale(std::max(rx, ry)); break;
    case SCALE_FIX_CENTER: picture.setScale(std::min(rx, ry)); break;
    case SCALE_FIX_WH: picture.setScale(rx, ry); break;
    }
}
