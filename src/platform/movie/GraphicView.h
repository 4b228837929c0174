#pragma once

#include "platform/display/Element.h"
#include "platform/movie/MovieAssets.h"

/// The element that shows one graphic of a movie. Internal to the platform.
class GraphicView : public Element, private Artwork {
public:
    GraphicView(std::shared_ptr<MovieAssets> assets, int index);

    /// How much of its lines is drawn, from 0 to 1.
    void setReveal(double share);

    QRectF bounds() const override { return _graphic.extent(); }
    const Artwork* artwork() const override;
    QString shownText() const override { return _graphic.text(); }

private:
    // While it is drawn in part, the view is artwork of its own.
    QRectF extent() const override { return _graphic.extent(); }
    void paint(QPainter& painter) const override { _graphic.paintRevealed(painter, _reveal); }

    std::shared_ptr<MovieAssets> _assets;
    const GraphicArtwork& _graphic;
    double _reveal = 1;
};
