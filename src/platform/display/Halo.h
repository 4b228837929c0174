#pragma once

#include "platform/display/Artwork.h"
#include "platform/display/Element.h"

/// The glow or shadow of an element as artwork in the element's own units, so that it is blurred once and
/// then moves, turns and fades like any other bitmap. Internal to the platform.
class Halo : public Artwork {
public:
    Halo(const Element& element, const Filter& filter);

    QRectF extent() const override { return _silhouette.translated(_filter.offset); }
    void paint(QPainter& painter) const override;

private:
    const Element& _element;
    Filter _filter;
    /// The element's bounds with room for the blur.
    QRectF _silhouette;
};
