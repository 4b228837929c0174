// The Noto pictures by name ("panda", "red-apple"), drawn with librsvg because Qt draws many of them
// wrongly. All functions may be called from several threads and throw ContentError.
#pragma once

#include "base/ContentError.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace content {

/// A transparent PNG of `size` by `size` pixels. Cached.
QByteArray notoPng(const QString& name, int size);

/// Any SVG document of our own, fitted into `size`, as a PNG.
QByteArray svgToPng(const QByteArray& svg, QSize size);

} // namespace content
