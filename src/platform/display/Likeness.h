#pragma once

#include "platform/display/Artwork.h"

class Element;

/// What an element holds, painted as one picture in its own units: a card that turns over or fades is scaled
/// or blended as one bitmap, made once from the bitmaps of its parts, rather than part by part in every
/// frame. Internal to the platform.
class Likeness : public Artwork {
public:
    /// `scale` is about the one at which the element shows, to find its extent to the pixel.
    Likeness(const Element& element, double scale);

    QRectF extent() const override { return _extent; }
    void paint(QPainter& painter) const override;

private:
    const Element& _element;
    QRectF _extent;
};
