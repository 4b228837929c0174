#include "platform/display/Drawing.h"

#include "platform/display/Element.h"
#include "platform/display/Images.h"

#include <QHashFunctions>
#include <QPainter>
#include <QPainterPath>

#include <span>

namespace {

// Up to this many plain blocks are painted afresh each time in place of being kept as a bitmap.
constexpr size_t kMostCheapShapes = 4;

} // namespace

/// The look of a drawing's only shape, equal wherever the shape is: it paints as its drawing does, which
/// holds that shape alone for as long as this exists.
class Drawing::OneShape : public Artwork {
public:
    OneShape(const Drawing& drawing, quint64 fingerprint) : Artwork(fingerprint), _drawing(drawing) {}

    QRectF extent() const override { return _drawing.extent(); }
    void paint(QPainter& painter) const override { _drawing.paint(painter); }
    std::optional<QRectF> soleRectangle() const override { return _drawing.soleRectangle(); }
    bool soleShape(QPainterPath& outline) const override { return _drawing.soleShape(outline); }
    bool isCheap() const override { return _drawing.isCheap(); }

private:
    const Drawing& _drawing;
};

Drawing::Drawing(Element& owner) : _owner(owner) {}

Drawing::~Drawing() = default;

void Drawing::clear() {
    // Clearing an empty drawing leaves the revision alone and does not trouble the owner.
    if (_shapes.empty())
        return;
    _shapes.clear();
    _extent = {};
    revise();
    // Taken after revise, so that this revision stands for the empty list and paintSince can count
    // shapes from it.
    _cleared = revision();
    changed();
}

const Artwork& Drawing::shown() const {
    return _oneShape ? static_cast<const Artwork&>(*_oneShape) : *this;
}

void Drawing::changed() {
    _oneShape.reset();
    if (_shapes.size() == 1) {
        const Shape& shape = _shapes.front();
        // Everything that affects the look goes into the fingerprint, and a new field of Shape
        // that does so belongs here too. Where the owner stands is left out, so equal shapes in
        // different elements get equal fingerprints.
        size_t fingerprint = qHashMulti(0x5348415045, static_cast<int>(shape.kind), shape.rect.x(),
                                        shape.rect.y(), shape.rect.width(), shape.rect.height(), shape.corner,
                                        shape.thickness, shape.color, shape.alpha);
        // Different polygons can have the same bounds, so the points count as well.
        for (const QPointF& point : shape.points)
            fingerprint = qHashMulti(fingerprint, point.x(), point.y());
        _oneShape = std::make_unique<OneShape>(*this, fingerprint);
    }
    _owner.contentChanged();
}

void Drawing::fillRect(const QRectF& rect, Rgb color, double alpha) {
    fillRoundRect(rect, 0, color, alpha);
}

void Drawing::fillRoundRect(const QRectF& rect, double corner, Rgb color, double alpha) {
    add({.kind = Shape::Kind::Rectangle, .rect = rect, .corner = corner, .color = color, .alpha = alpha});
}

void Drawing::fillEllipse(const QRectF& rect, Rgb color, double alpha) {
    add({.kind = Shape::Kind::Ellipse, .rect = rect, .color = color, .alpha = alpha});
}

void Drawing::fillCircle(QPointF centre, double radius, Rgb color, double alpha) {
    fillEllipse({centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}, color, alpha);
}

void Drawing::fillPolygon(const QList<QPointF>& points, Rgb color, double alpha) {
    // Thickness 0 means filled, here and in paintShape; a polyline given no thickness is therefore
    // filled too.
    polyline(points, 0, color, alpha);
}

void Drawing::strokeRoundRect(const QRectF& rect, double corner, double thickness, Rgb color, double alpha) {
    add({Shape::Kind::Rectangle, rect, corner, {}, thickness, color, alpha});
}

void Drawing::line(QPointF from, QPointF to, double thickness, Rgb color, double alpha) {
    polyline({from, to}, thickness, color, alpha);
}

void Drawing::polyline(const QList<QPointF>& points, double thickness, Rgb color, double alpha) {
    if (!points.isEmpty())
        add({Shape::Kind::Points, QPolygonF(points).boundingRect(), 0, points, thickness, color, alpha});
}

void Drawing::add(Shape shape) {
    shape.rect = shape.rect.normalized();
    const double reach = shape.thickness / 2;
    // A stroke reaches half its thickness beyond the shape. A line from (10, 5) to (2, 5) of
    // thickness 4 has bounds at (2, 5), 8 wide and 0 high, and widens the extent by the rectangle
    // at (0, 3), 12 wide and 4 high.
    _extent |= shape.rect.adjusted(-reach, -reach, reach, reach);
    _shapes.push_back(std::move(shape));
    revise();
    changed();
}

std::optional<QRectF> Drawing::soleRectangle() const {
    if (_shapes.size() == 1 && _shapes.front().isBlock() && _shapes.front().alpha >= 1)
        return _shapes.front().rect;
    return std::nullopt;
}

bool Drawing::soleShape(QPainterPath& outline) const {
    // A translucent or stroked shape does not cover its inside opaquely, so it is refused and the
    // caller's outline stays untouched.
    if (_shapes.size() != 1 || _shapes.front().alpha < 1 || _shapes.front().thickness > 0)
        return false;
    const Shape& shape = _shapes.front();
    outline = QPainterPath();
    switch (shape.kind) {
    case Shape::Kind::Rectangle:
        // The corner is a diameter, as in paintShape: 20 gives a radius of 10. The two must agree,
        // since this outline stands in for the painted shape.
        outline.addRoundedRect(shape.rect, shape.corner / 2, shape.corner / 2);
        break;
    case Shape::Kind::Ellipse: outline.addEllipse(shape.rect); break;
    case Shape::Kind::Points:
        // The same rule as drawPolygon gets in paintShape, so that a polygon that crosses itself
        // covers the same parts as an outline and as a painting.
        outline.setFillRule(Qt::WindingFill);
        outline.addPolygon(QPolygonF(shape.points));
        outline.closeSubpath();
        break;
    }
    return true;
}

bool Drawing::isCheap() const {
    // A disc that opens over the screen would need one huge bitmap after another.
    if (_shapes.size() == 1 && _shapes.front().kind == Shape::Kind::Ellipse)
        return true;
    // An empty drawing passes as well, since all_of holds for no shapes.
    return _shapes.size() <= kMostCheapShapes && std::ranges::all_of(_shapes, &Shape::isBlock);
}

void Drawing::paintSince(QPainter& painter, quint64 revision) const {
    // Relies on each added shape raising the revision by one: cleared at 7 and given three shapes,
    // the drawing is at 10, and a call with 9 paints only the third. The revision passed must not
    // be older than the last clear, or the subtraction wraps around.
    for (const Shape& shape : std::span(_shapes).subspan(revision - _cleared)) {
        if (shape.alpha > 0)
            paintShape(painter, shape);
    }
}

void Drawing::paintShape(QPainter& painter, const Shape& shape) {
    const QColor color = Images::color(shape.color, shape.alpha);
    const bool stroked = shape.thickness > 0;
    // Upright blocks end on whole pixels, so that neighbours leave no seam.
    painter.setRenderHint(QPainter::Antialiasing, !shape.isBlock() || painter.transform().isRotating());
    // Blocks need neither pen nor brush, so they are done before either is set.
    if (shape.isBlock()) {
        painter.fillRect(shape.rect, color);
        return;
    }
    // A stroke gets a pen and no brush, a filling a brush and no pen, so that no outline widens a
    // filled shape beyond its extent.
    painter.setPen(stroked ? QPen(color, shape.thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                           : QPen(Qt::NoPen));
    painter.setBrush(stroked ? QBrush() : QBrush(color));
    switch (shape.kind) {
    case Shape::Kind::Rectangle:
        painter.drawRoundedRect(shape.rect, shape.corner / 2, shape.corner / 2);
        break;
    case Shape::Kind::Ellipse: painter.drawEllipse(shape.rect); break;
    case Shape::Kind::Points:
        if (stroked)
            painter.drawPolyline(shape.points);
        else
            painter.drawPolygon(shape.points, Qt::WindingFill);
        break;
    }
}
