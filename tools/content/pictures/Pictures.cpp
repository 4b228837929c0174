/*
 * Turns SVG into PNG with librsvg and cairo. A Noto picture is looked up by name in the icon set,
 * wrapped into a document of its own and drawn through the same function that serves other SVG.
 * The Noto path is cached by name, size and package; svgToPng itself draws anew at each call.
 */
#include "pictures/Pictures.h"

#include "base/Cache.h"
#include "base/Files.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <librsvg/rsvg.h>

#include <memory>

namespace content {
namespace {

constexpr int kNotoSide = 128;

// Stands for the whole icon set in the cache key, without a digest of the much larger icons.json.
const QByteArray& packageVersion() {
    static const QByteArray version = digestOf(readFile(packagePath("@iconify-json/noto/package.json")));
    return version;
}

QByteArray notoSvg(const QString& name) {
    static const QJsonObject set =
        QJsonDocument::fromJson(readFile(packagePath("@iconify-json/noto/icons.json"))).object();
    // An alias leads to its parent's name; a name that is no alias stands for itself.
    const QString original = set["aliases"][name]["parent"].toString(name);
    const QJsonValue icon = set["icons"][original];
    if (!icon.isObject())
        throw ContentError(QString("there is no picture named \"%1\"").arg(name));
    // The body goes in last, because a later arg would replace any "%1" or "%2" inside it.
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                   R"(viewBox="0 0 %1 %2">%3</svg>)")
        .arg(icon["width"].toInt(kNotoSide))
        .arg(icon["height"].toInt(kNotoSide))
        .arg(icon["body"].toString())
        .toUtf8();
}

// Takes over the error. The message is copied into `reason` before the error that owns it is
// freed.
[[noreturn]] void failWith(GError* error) {
    const QString reason = QString("cannot draw the picture: %1").arg(error->message);
    g_error_free(error);
    throw ContentError(reason);
}

// Cairo hands over the file in pieces, so they are appended. `target` must be the QByteArray that
// svgToPng passes.
cairo_status_t appendBytes(void* target, const unsigned char* data, unsigned length) {
    static_cast<QByteArray*>(target)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

QByteArray notoPng(const QString& name, int size) {
    return cached("noto-1", serialised(packageVersion(), name, size), [&] {
        return svgToPng(notoSvg(name), {size, size});
    });
}

QByteArray svgToPng(const QByteArray& svg, QSize size) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.constData()), svg.size(), &error),
        g_object_unref);
    if (!document)
        failWith(error);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width(), size.height()), cairo_surface_destroy);
    // Declared after the surface and thus destroyed before it.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> painter(cairo_create(surface.get()),
                                                                     cairo_destroy);
    // The document is scaled into this box with its proportions kept; what it leaves uncovered
    // stays transparent.
    const RsvgRectangle viewport{0, 0, double(size.width()), double(size.height())};
    if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error))
        failWith(error);

    QByteArray png;
    if (cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw ContentError("cannot encode the picture");
    return png;
}

} // namespace content
