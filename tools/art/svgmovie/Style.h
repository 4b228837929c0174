#pragma once

#include "svgmovie/Sources.h"

#include "platform/movie/Movie.h"

namespace svgmovie {

/// The colours, pen and font that an element inherits, and the marks that are made with them.
class Style {
public:
    /// This style with the node's own attributes over it. The node must outlive the result.
    Style appliedTo(const Node& node) const;

    movie::Figure figure(const Node& shape, Sources& sources) const;
    movie::Label label(const Node& text) const;
    movie::Field field(const Node& rect) const;

private:
    /// The nearest element that gives the attribute, which is also the one to blame for it.
    const Node& giver(const QString& attribute) const;
    double number(const QString& attribute, double fallback) const;
    /// Transparent for "none".
    Argb color(const Node& node, const QString& attribute, const QString& fallback) const;
    Argb solid(const QString& attribute) const;
    movie::Paint paint(const QString& attribute, const movie::Path& path, Sources& sources) const;
    movie::Paint gradient(const Node& node, const QRectF& bounds, Sources& sources) const;
    TextFormat textFormat() const;

    std::vector<const Node*> _ancestry;
};

/// Makes a paint more transparent.
void fade(movie::Paint& paint, double opacity);

} // namespace svgmovie
