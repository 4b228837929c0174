#pragma once

#include "platform/core/Geometry.h"

#include <QPolygonF>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class Artwork;
class Element;

struct PaintItem;
/// What there is to paint, back to front, in the target's pixels. Internal to the platform.
using PaintList = std::vector<PaintItem>;

/// One piece of artwork, or a layer: items that are painted aside and then faded or masked as one picture.
struct PaintItem {
    /// The same from one look to the next.
    quint64 key = 0;
    /// The pixels that the item may touch.
    QRect bounds;
    double alpha = 1;

    const Artwork* artwork = nullptr;
    /// Holds artwork that no element holds.
    std::shared_ptr<const Artwork> halo;
    Matrix matrix;
    /// The item is being scaled or turned, so a bitmap of another size will do.
    bool rough = false;

    PaintList content;
    PaintList mask;
    /// A clip rectangle that is not upright.
    QPolygonF outline;
};

/// Tells of a container on the way whether to list what it holds as one picture, scaled or faded as a whole.
using AsOne = std::function<bool(const Element&)>;

/// Lists the content of an element; its own place, opacity, visibility, filters and mask play no part.
PaintList listContent(const Element& element, const Matrix& matrix, const QRect& window,
                      const AsOne& asOne = {});
/// The pixels that the items cover together.
QRect boundsOf(const PaintList& items);
