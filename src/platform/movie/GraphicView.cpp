/*
 * Shows one graphic of a movie: the assets' shared artwork when fully revealed, otherwise the view
 * itself, which repaints as the share changes.
 */
#include "platform/movie/GraphicView.h"

GraphicView::GraphicView(std::shared_ptr<MovieAssets> assets, int index)
    : _assets(std::move(assets)), _graphic(_assets->graphic(index)) {}

void GraphicView::setReveal(double share) {
    share = std::clamp(share, 0.0, 1.0);
    if (std::exchange(_reveal, share) == share)
        return;
    revise();
    contentChanged();
}

const Artwork* GraphicView::artwork() const {
    return _reveal < 1 ? static_cast<const Artwork*>(this) : &_graphic;
}
