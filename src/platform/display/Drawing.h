#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Artwork.h"

#include <QList>

#include <memory>
#include <vector>

class Element;

/// A container's drawing surface: flat shapes, painted in order beneath its children.
class Drawing : public Artwork {
public:
    explicit Drawing(Element& owner);
    ~Drawing() override;

    void clear();
    void fillRect(const QRectF& rect, Rgb color, double alpha = 1);
    /// `corner` is the diameter of the corners' circle.
    void fillRoundRect(const QRectF& rect, double corner, Rgb color, double alpha = 1);
    void fillEllipse(const QRectF& rect, Rgb color, double alpha = 1);
    void fillCircle(QPointF centre, double radius, Rgb color, double alpha = 1);
    void fillPolygon(const QList<QPointF>& points, Rgb color, double alpha = 1);
    /// Lines have round ends and joins.
    void strokeRoundRect(const QRectF& rect, double corner, double thickness, Rgb color, double alpha = 1);
    void line(QPointF from, QPointF to, double thickness, Rgb color, double alpha = 1);
    void polyline(const QList<QPointF>& points, double thickness, Rgb color, double alpha = 1);

    bool isEmpty() const { return _shapes.empty(); }
    /// What is painted. A drawing of one shape shows artwork that every drawing of that same shape shares, so
    /// that a row of equal cards or buttons has one bitmap for each scale, however many of them there are.
    const Artwork& shown() const;

    QRectF extent() const override { return _extent; }
    void paint(QPainter& painter) const override { paintSince(painter, _cleared); }
    quint64 growsFrom() const override { return _cleared; }
    void paintSince(QPainter& painter, quint64 revision) const override;
    std::optional<QRectF> soleRectangle() const override;
    bool soleShape(QPainterPath& outline) const override;
    bool isCheap() const override;

private:
    class OneShape;

    struct Shape {
        enum class Kind { Rectangle, Ellipse, Points };

        Kind kind;
        QRectF rect;
        double corner = 0;
        QList<QPointF> points;
        /// 0 fills the shape.
        double thickness = 0;
        Rgb color;
        double alpha;

        bool isBlock() const { return kind == Kind::Rectangle && corner <= 0 && thickness <= 0; }
    };

    void add(Shape shape);
    void changed();
    static void paintShape(QPainter& painter, const Shape& shape);

    Element& _owner;
    std::vector<Shape> _shapes;
    std::unique_ptr<OneShape> _oneShape;
    QRectF _extent;
    /// The revision at which the drawing was last empty; every shape since has added one.
    quint64 _cleared = 0;
};
