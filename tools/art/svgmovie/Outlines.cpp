/*
 * Turns shape elements into a movie::Path, which keeps its verbs and its points in two separate
 * lists. outlineOf picks the route by tag: rectangles, circles and ellipses become a rounded
 * rectangle, lines and polygons a chain of points, and a path's "d" is followed command by
 * command. All of them draw through Pen, which reduces arcs and quadratic curves to cubics. A Pen
 * needs a moveTo before anything else, because its other methods look at the last verb. boundsOf
 * walks a finished path again and must take as many points for each verb as Pen stored.
 */
#include "svgmovie/Outlines.h"

#include "svgmovie/Values.h"

#include <QPainterPath>
#include <QtMath>

#include <cctype>

namespace svgmovie {
namespace {

using Verb = movie::Path::Verb;

// The order of the fields is that of the numbers in an SVG arc command, and PathReader::arc fills
// them by position. Clockwise is as seen with y pointing down.
struct Arc {
    QPointF radii;
    double degrees = 0;
    bool large = false;
    bool clockwise = true;
};

// _start is where the current subpath began, and _position is where the next segment will begin.
class Pen {
public:
    movie::Path path;

    QPointF position() const { return _position; }
    void moveTo(QPointF point) {
        _start = point;
        add(Verb::Move, {point});
    }
    void lineTo(QPointF point) {
        // A line that goes nowhere is dropped, except right after a Move, where "M5 5 L5 5" keeps
        // its one segment.
        if (point != _position || path.verbs.back() == Verb::Move)
            draw(Verb::Line, {point});
    }
    void cubicTo(QPointF first, QPointF second, QPointF end) { draw(Verb::Cubic, {first, second, end}); }
    void quadTo(QPointF control, QPointF end) {
        // The cubic's controls lie two thirds of the way from each end to the single control. From
        // (0,0) by (3,3) to (6,0) they are (2,2) and (4,2).
        cubicTo((_position + 2 * control) / 3, (end + 2 * control) / 3, end);
    }
    void arcTo(const Arc& arc, QPointF end);
    // Stores no point. The position goes back to the subpath's start, from which a following
    // relative command is measured.
    void close() {
        path.verbs.push_back(Verb::Close);
        _position = _start;
    }

private:
    void draw(Verb verb, std::initializer_list<QPointF> points) {
        // Drawing on after a Close starts a new subpath at the old start, so "M0 0 L9 0 Z L5 5"
        // gets a second Move before its last line.
        if (path.verbs.back() == Verb::Close)
            moveTo(_start);
        add(verb, points);
    }
    void add(Verb verb, std::initializer_list<QPointF> points) {
        path.verbs.push_back(verb);
        path.points.insert(path.points.end(), points);
        _position = path.points.back();
    }

    QPointF _start, _position;
};

// Worked out in the space where the ellipse is a circle, a quarter turn at most to each curve.
void Pen::arcTo(const Arc& arc, QPointF end) {
    const Matrix fromCircle =
        Matrix::placing(0, 0, std::abs(arc.radii.x()), std::abs(arc.radii.y()), arc.degrees);
    const auto toCircle = fromCircle.inverted();
    // A zero radius leaves no inverse, and the arc becomes a straight line, as SVG has it. Equal
    // ends must leave here too, since the chord's length is a divisor below.
    if (!toCircle || end == _position)
        return lineTo(end);

    const QPointF from = toCircle->map(_position), to = toCircle->map(end), chord = to - from;
    const double length = std::hypot(chord.x(), chord.y());
    // In this space the radius is 1 unless the ends are too far apart, when the ellipse grows
    // until the chord is its diameter. With radii of 10 and ends 40 apart the chord is 4 and the
    // radius 2, which amounts to radii of 20.
    const double radius = std::max(1.0, length / 2);
    const double height = std::sqrt(std::max(0.0, radius * radius - length * length / 4));
    // Two circles pass through both ends, one centred on each side of the chord. From (1,0) to
    // (0,1), small and clockwise, the side is 1 and the centre comes out at (0,0).
    const double side = arc.large == arc.clockwise ? -1 : 1;
    const QPointF centre = (from + to) / 2 + QPointF(-chord.y(), chord.x()) * (side * height / length);

    const auto angleOf = [&](QPointF p) { return std::atan2(p.y() - centre.y(), p.x() - centre.x()); };
    const double start = angleOf(from);
    double sweep = angleOf(to) - start;
    // The difference of two angles can point the wrong way round, and a full turn corrects it:
    // clockwise from 170 to -170 degrees gives -340, then 20.
    if (arc.clockwise != (sweep > 0))
        sweep += arc.clockwise ? 2 * M_PI : -2 * M_PI;

    constexpr double kRounding = 1e-6;
    // Without the tolerance, a quarter turn that rounding left slightly too large would be split
    // in two.
    const int pieces = std::max(1, qCeil(std::abs(sweep) / M_PI_2 - kRounding));
    // The usual length of a cubic's handles for a circular arc, in radii: about 0.5523 for a
    // quarter turn. It is negative when the sweep is.
    const double step = sweep / pieces, handle = 4.0 / 3 * std::tan(step / 4);
    // The point on the circle at `angle`, moved `along` radii down its tangent and mapped back to
    // the ellipse.
    const auto at = [&](double angle, double along) {
        const double sine = std::sin(angle), cosine = std::cos(angle);
        return fromCircle.map(centre + radius * QPointF(cosine - along * sine, sine + along * cosine));
    };
    for (int piece = 1; piece <= pieces; ++piece) {
        const double angle = start + piece * step;
        // The last curve ends on the given point itself, not a computed one, because lineTo and
        // roundedRect compare positions exactly.
        cubicTo(at(angle - step, handle), at(angle, -handle), piece == pieces ? end : at(angle, 0));
    }
}

/// Follows the commands of a path's "d".
class PathReader {
public:
    explicit PathReader(const Node& node) : _node(node), _scanner(node.value("d")) {}

    movie::Path read() {
        // Guarantees the Move that Pen relies on.
        if (std::toupper(uchar(_scanner.peek())) != 'M')
            fail();
        char command = 0;
        while (!_scanner.atEnd()) {
            // Numbers without a letter repeat the last command, but after a Move they are lines:
            // "m0 0 5 5" is read as "m0 0 l5 5". After Z they must fail, since Z consumes nothing
            // and the loop would never advance.
            if (std::isalpha(uchar(_scanner.peek())))
                command = _scanner.take();
            else if (_previous == 'M')
                command = command == 'M' ? 'L' : 'l';
            else if (_previous == 'Z')
                fail();
            // Fixed once for each command, so the controls and the end of a relative curve are all
            // measured from where the curve begins.
            _origin = std::islower(command) ? _pen.position() : QPointF();
            follow(char(std::toupper(command)));
            _previous = char(std::toupper(command));
        }
        return _pen.path;
    }

private:
    [[noreturn]] void fail() const { _node.failOn("d", "path commands, each with its numbers"); }

    double number() {
        const auto read = _scanner.number();
        if (!read)
            fail();
        return *read;
    }
    QPointF pair() {
        const double x = number();
        return {x, number()};
    }
    QPointF point() { return _origin + pair(); }
    bool flag() {
        // Takes one character rather than a number, because flags can be written together: "01" is
        // two of them.
        const char digit = _scanner.take();
        if (digit != '0' && digit != '1')
            fail();
        return digit == '1';
    }
    // The last control reflected through the current point: at (10,0), a control of (8,3) gives
    // (12,-3). After any other kind of command the current point itself serves.
    QPointF mirroredControl(char curve, char smoothCurve) const {
        const bool continues = _previous == curve || _previous == smoothCurve;
        return continues ? 2 * _pen.position() - _control : _pen.position();
    }
    void cubic(QPointF first) {
        _control = point();
        _pen.cubicTo(first, _control, point());
    }
    void quad(QPointF control) {
        // A mirrored control is kept as well, so that a run of T commands goes on reflecting.
        _control = control;
        _pen.quadTo(control, point());
    }
    void arc() {
        // The braces matter: they make the reads happen from left to right, which the arguments of
        // a call would not.
        const Arc shape{pair(), number(), flag(), flag()};
        _pen.arcTo(shape, point());
    }

    void follow(char command) {
        switch (command) {
        case 'M': return _pen.moveTo(point());
        case 'L': return _pen.lineTo(point());
        case 'H': return _pen.lineTo({_origin.x() + number(), _pen.position().y()});
        case 'V': return _pen.lineTo({_pen.position().x(), _origin.y() + number()});
        case 'C': return cubic(point());
        case 'S': return cubic(mirroredControl('C', 'S'));
        case 'Q': return quad(point());
        case 'T': return quad(mirroredControl('Q', 'T'));
        case 'A': return arc();
        case 'Z': return _pen.close();
        default: fail();
        }
    }

    const Node& _node;
    Scanner _scanner;
    Pen _pen;
    QPointF _origin, _control;
    char _previous = 0;
};

// Runs clockwise from the end of the top left corner. Radii are cut to half a side, and at exactly
// half the four arcs make an ellipse.
movie::Path roundedRect(const QRectF& rect, double radiusX, double radiusY) {
    const double rx = std::min(radiusX, rect.width() / 2), ry = std::min(radiusY, rect.height() / 2);
    const Arc corner{{rx, ry}};
    Pen pen;
    pen.moveTo({rect.left() + rx, rect.top()});
    const auto side = [&](QPointF end, QPointF afterCorner) {
        // lineTo alone would keep an empty side right after the Move.
        if (end != pen.position())
            pen.lineTo(end);
        pen.arcTo(corner, afterCorner);
    };
    side({rect.right() - rx, rect.top()}, {rect.right(), rect.top() + ry});
    side({rect.right(), rect.bottom() - ry}, {rect.right() - rx, rect.bottom()});
    side({rect.left() + rx, rect.bottom()}, {rect.left(), rect.bottom() - ry});
    side({rect.left(), rect.top() + ry}, {rect.left() + rx, rect.top()});
    pen.close();
    return pen.path;
}

movie::Path ellipse(const Node& node, const QString& radiusX, const QString& radiusY) {
    const double rx = node.number(radiusX), ry = node.number(radiusY);
    if (rx <= 0 || ry <= 0)
        node.fail("the radius must be above 0");
    return roundedRect({node.number("cx") - rx, node.number("cy") - ry, 2 * rx, 2 * ry}, rx, ry);
}

movie::Path polyline(const Node& node, const std::vector<double>& numbers) {
    if (numbers.size() < 4 || numbers.size() % 2 != 0)
        node.failOn("points", "two or more pairs of numbers");
    Pen pen;
    pen.moveTo({numbers[0], numbers[1]});
    for (size_t i = 2; i < numbers.size(); i += 2)
        pen.lineTo({numbers[i], numbers[i + 1]});
    if (node.tag == "polygon")
        pen.close();
    return pen.path;
}

} // namespace

bool isShape(const Node& node) {
    static const QStringList tags = wordsOf("rect circle ellipse line polyline polygon path");
    return tags.contains(node.tag);
}

movie::Path outlineOf(const Node& shape) {
    // A missing radius takes the other one's value; with neither, both are 0 and the corners are
    // square.
    if (shape.tag == "rect")
        return roundedRect(rectOf(shape), shape.number("rx", shape.number("ry")),
                           shape.number("ry", shape.number("rx")));
    if (shape.tag == "circle")
        return ellipse(shape, "r", "r");
    if (shape.tag == "ellipse")
        return ellipse(shape, "rx", "ry");
    if (shape.tag == "line")
        return polyline(shape,
                        {shape.number("x1"), shape.number("y1"), shape.number("x2"), shape.number("y2")});
    if (shape.tag == "path")
        return PathReader(shape).read();
    // Whatever tag is left is read as a list of points, so callers ask isShape first.
    return polyline(shape, shape.numbers("points"));
}

// Measures the curves themselves, not their control points, and leaves out the width of a stroke.
QRectF boundsOf(const movie::Path& path) {
    QPainterPath curves;
    const QPointF* point = path.points.data();
    for (Verb verb : path.verbs) {
        if (verb == Verb::Move) {
            curves.moveTo(*point++);
        } else if (verb == Verb::Line) {
            curves.lineTo(*point++);
        } else if (verb == Verb::Cubic) {
            curves.cubicTo(point[0], point[1], point[2]);
            point += 3;
        }
    }
    return curves.boundingRect();
}

QRectF rectOf(const Node& node) {
    const QRectF rect(node.number("x"), node.number("y"), node.number("width"), node.number("height"));
    // Also true of a negative width or height.
    if (rect.isEmpty())
        node.fail("width and height must be above 0");
    return rect;
}

} // namespace svgmovie
