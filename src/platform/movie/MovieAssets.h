#pragma once

#include "platform/display/Artwork.h"
#include "platform/movie/Movie.h"
#include "platform/sound/Sound.h"

#include <QCache>
#include <QImage>

class MovieAssets;

/// A graphic of a movie as artwork, shared by every place that shows it. Internal to the platform.
class GraphicArtwork : public Artwork {
public:
    GraphicArtwork(const movie::Graphic& graphic, MovieAssets& assets);

    QRectF extent() const override;
    QRectF opaqueGround() const override;
    void paint(QPainter& painter) const override { paintRevealed(painter, 1); }
    /// Paints with the lines drawn only for that share of their whole length.
    void paintRevealed(QPainter& painter, double share) const;
    QString text() const;

private:
    const movie::Graphic& _graphic;
    MovieAssets& _assets;
    mutable std::optional<QRectF> _extent;
};

/// What the clips of one movie share, each part made ready on first use. Internal to the platform.
class MovieAssets {
public:
    explicit MovieAssets(std::shared_ptr<const movie::Movie> movie);

    const movie::Movie& movie() const { return *_movie; }
    const GraphicArtwork& graphic(int index);
    QImage image(int index);
    /// Null for a sound that is no MP3.
    Sound* sound(int index);

private:
    std::shared_ptr<const movie::Movie> _movie;
    std::vector<std::unique_ptr<GraphicArtwork>> _graphics;
    QCache<int, QImage> _images;
    std::vector<std::optional<Ref<Sound>>> _sounds;
};
