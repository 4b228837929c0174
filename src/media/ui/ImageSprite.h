#pragma once

#include "frame/ui/GridSprite.h"
#include "platform/display/Bitmap.h"

/// One picture in a box of fixed size, loaded from a path, an address or bytes. A new picture covers the one
/// before it; `unload` first where it may not cover it all.
class ImageSprite : public GridSprite {
public:
    enum ScaleType {
        SCALE_FIX_WH,     ///< Stretched to the box.
        SCALE_CROP,       ///< Covers the box, from its top-left corner.
        SCALE_FIX_CENTER, ///< Fits inside the box, at its top-left corner.
    };
    /// Gets the picture, or null when the load has failed.
    using Completion = Callback<void(Bitmap*)>;

    /// A `circle` above 0 rounds the corners with that diameter; a `qrcode` above 0 puts white behind the
    /// picture.
    ImageSprite(int w, int h, Completion complete = {}, int circle = 0, int qrcode = 0);

    /// An empty address, or empty bytes, start nothing. Without `bFill` the picture keeps its own size.
    void load(const QString& url, bool bFill = true);
    void loadByteArray(const QByteArray& bytes, bool bFill = true);
    /// A picture decoded already; null as for one that could not be.
    void show(const Ref<Bitmap>& picture, bool bFill = true);
    bool isLoaded() const { return _loaded; }
    /// A picture is on its way.
    bool loading() const { return _loader != nullptr; }
    /// Also forgets the callback.
    void unload() override;

    /// The box, also before a picture has come, so that the view can be centred while it loads.
    QRectF bounds() const override { return QRect(0, 0, _width, _height); }

    ScaleType _scaleType = SCALE_FIX_WH;
    Ref<Bitmap> _imageBmp;
    Completion _competeCb;
    Ref<Container> _maskObj;
    QString _url;

private:
    void beginLoad(bool fill);
    /// Takes away every picture, and keeps the mask.
    void removePictures();
    void decode(const QByteArray& bytes);
    void arrive(const Ref<Bitmap>& picture);
    void fit(Bitmap& picture) const;

    /// Owns the callbacks of the load under way, which end with it.
    Ref<Object> _loader;
    bool _fill = true;
    bool _loaded = false;
};
