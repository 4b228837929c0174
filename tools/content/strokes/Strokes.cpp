#include "strokes/Strokes.h"

#include "base/Cache.h"
#include "base/Files.h"
#include "base/Table.h"
#include "language/OpenData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineF>
#include <QPainterPath>
#include <QTransform>

namespace content {

QDataStream& operator<<(QDataStream& out, const Stroke& stroke) {
    return out << stroke.outline << stroke.median << stroke.kind;
}

QDataStream& operator>>(QDataStream& in, Stroke& stroke) {
    return in >> stroke.outline >> stroke.median >> stroke.kind;
}

namespace {

// The brush moves on by one point every tenth of a second.
constexpr double kMedianStep = 16;
constexpr double kMostUnpainted = 0.002;
constexpr int kMostAddedPoints = 12;

// The package's square has a side of 1024, with y growing upwards from a baseline at 900.
QPointF toSquare(double x, double y) {
    return QPointF(x, 900 - y) * kStrokeSquare / 1024;
}

QPolygon outlineOf(const QString& svgPath) {
    const QStringList tokens = svgPath.split(' ');
    QPainterPath path;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const auto point = [&](int n) {
            return toSquare(tokens[i + 2 * n + 1].toDouble(), tokens[i + 2 * n + 2].toDouble());
        };
        if (tokens[i] == "M")
            path.moveTo(point(0));
        else if (tokens[i] == "L")
            path.lineTo(point(0));
        else if (tokens[i] == "Q")
            path.quadTo(point(0), point(1));
        else if (tokens[i] == "C")
            path.cubicTo(point(0), point(1), point(2));
    }
    QPolygon outline = path.toFillPolygon().toPolygon();
    for (QPoint& point : outline)
        point = {std::clamp(point.x(), 0, kStrokeSquare - 1), std::clamp(point.y(), 0, kStrokeSquare - 1)};
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    return outline;
}

QPolygon evenlySpaced(const QJsonArray& median) {
    QPainterPath path(toSquare(median[0][0].toDouble(), median[0][1].toDouble()));
    for (const QJsonValue& point : median)
        path.lineTo(toSquare(point[0].toDouble(), point[1].toDouble()));
    const int steps = std::max(2, int(std::ceil(path.length() / kMedianStep)));
    QPolygon points;
    for (int i = 0; i <= steps; ++i)
        points << path.pointAtPercent(double(i) / steps).toPoint();
    return points;
}

double distance(QPoint a, QPoint b) {
    const QPoint way = a - b;
    return std::sqrt(QPoint::dotProduct(way, way));
}

QPoint nearestOf(const QPolygon& points, QPoint target) {
    return std::ranges::min(points, {},
                            [&](QPoint point) { return QPoint::dotProduct(point - target, point - target); });
}

// A point well within the stroke: near a thin end the outline may shut off a pocket, and some of the
// package's medians run beside their stroke.
QPoint deepPointOf(const QPolygon& outline) {
    constexpr int kGrid = 5;
    const QRect bounds = outline.boundingRect();
    const QPolygon edge = traced(outline);
    QPolygon probes;
    for (qsizetype i = 0; i < edge.size(); i += kGrid)
        probes << edge[i];

    std::pair<int, QPoint> deepest{0, bounds.center()};
    for (int y = bounds.top(); y <= bounds.bottom(); y += kGrid) {
        for (int x = bounds.left(); x <= bounds.right(); x += kGrid) {
            if (!outline.containsPoint({x, y}, Qt::OddEvenFill))
                continue;
            if (const int depth = int(distance(nearestOf(probes, {x, y}), {x, y})); depth > deepest.first)
                deepest = {depth, {x, y}};
        }
    }
    return deepest.second;
}

// Puts the point where it lengthens the brush's way least.
void insertInto(QPolygon& median, QPoint point) {
    const auto detour = [&](qsizetype at) {
        if (at == 0 || at == median.size())
            return distance(point, at == 0 ? median.first() : median.last());
        return distance(median[at - 1], point) + distance(point, median[at]) -
               distance(median[at - 1], median[at]);
    };
    qsizetype best = 0;
    for (qsizetype at = 1; at <= median.size(); ++at)
        best = detour(at) < detour(best) ? at : best;
    median.insert(best, point);
}

// Empty when the outline holds no area.
QPolygon fittedMedian(const QPolygon& outline, QPolygon median) {
    Brush brush(outline, deepPointOf(outline));
    QPolygon unused = brush.pixels();
    unused.removeIf([&](QPoint pixel) { return !brush.isInside(pixel); });
    if (unused.size() <= kMostAddedPoints || !outline.boundingRect().contains(unused.boundingRect()))
        return {};

    for (QPoint& point : median) {
        point = brush.isInside(point) ? point : nearestOf(unused, point);
        brush.paint(point);
    }
    for (int added = 0; added < kMostAddedPoints; ++added) {
        const QPolygon gaps = brush.unpainted();
        if (double(gaps.size()) <= kMostUnpainted * double(brush.pixels().size()))
            break;
        const QPoint point = nearestOf(unused, gaps[gaps.size() / 2]);
        unused.removeOne(point);
        insertInto(median, point);
        brush.paint(point);
    }
    return median;
}

// Whether the turn at the end of a level stroke is a mere hook (冖) rather than a sweep (又).
bool endsInHook(const QPolygon& median) {
    constexpr double kLongestHook = 0.5;
    const QPoint corner =
        std::ranges::max(median, {}, [](QPoint point) { return 2 * point.x() - point.y(); });
    return distance(corner, median.last()) < kLongestHook * distance(median.first(), corner);
}

// Whether the stroke runs along the bottom before its hook (九) rather than slanting into it (飞).
bool hasFlatBottom(const QPolygon& median) {
    constexpr double kBand = 0.1;
    constexpr double kShortestRun = 0.3;
    const QRect bounds = median.boundingRect();
    QPolygon bottom = median;
    bottom.removeIf([&](QPoint point) { return point.y() < bounds.bottom() - kBand * bounds.height(); });
    return bottom.boundingRect().width() > kShortestRun * bounds.height();
}

// The package gives some pairs of strokes one letter. The second of each pair has a digit here, and is
// told by its shape or by its neighbours: the hooks of 饣 and 欠, the bowl of 心, the slant of 气.
QChar kindOf(const QString& codes, qsizetype index, const QPolygon& median) {
    const QString before = codes.left(index);
    const QString after = codes.mid(index + 1);
    switch (codes[index].unicode()) {
    case 'd': return 'k';
    case 'e':
        return endsInHook(median) || (before.endsWith('s') && (after.startsWith('h') || after == "sl")) ? '1'
                                                                                                        : 'e';
    case 'y': return (before.endsWith('d') || before.endsWith('k')) && after.startsWith('k') ? '2' : 'y';
    case 'o': return hasFlatBottom(median) && !before.endsWith("sjj") ? '3' : 'o';
    case 'b': return before.endsWith("fcs") ? '4' : 'b';
    case 'w': return after.startsWith('f') ? '5' : 'w';
    case 'v': return before.endsWith('s') ? '6' : 'v';
    case 'x': return after.startsWith('k') ? 'x' : '7';
    default: return codes[index];
    }
}

QList<Stroke> packagedStrokes(QChar character) {
    const QJsonDocument shapes =
        QJsonDocument::fromJson(readFile(packagePath(QString("hanzi-writer-data/%1.json").arg(character))));
    QList<Stroke> strokes;
    for (qsizetype i = 0; i < shapes["strokes"].toArray().size(); ++i) {
        const QPolygon outline = outlineOf(shapes["strokes"][i].toString());
        strokes << Stroke{outline, fittedMedian(outline, evenlySpaced(shapes["medians"][i].toArray()))};
        if (strokes.last().median.isEmpty())
            throw ContentError(QString("stroke %1 of %2 has no inside").arg(i + 1).arg(character));
    }
    return strokes;
}

QList<Stroke> reordered(const QList<Stroke>& strokes, const Row& fix) {
    QList<Stroke> result;
    QStringList order = fix.list("order");
    for (const QString& number : order)
        result << strokes.value(number.toInt() - 1);
    if (order.removeDuplicates() > 0 || result.size() != strokes.size() ||
        std::ranges::any_of(result, [](const Stroke& stroke) { return stroke.outline.isEmpty(); }))
        fix.fail("\"order\" must name each stroke once");
    return result;
}

std::optional<Row> fixFor(QChar character) {
    static const Table fixes = readTable("stroke_fixes.tsv", "character");
    const auto fix =
        std::ranges::find(fixes, character, [](const Row& row) { return row.character("character"); });
    return fix == fixes.end() ? std::nullopt : std::optional(*fix);
}

} // namespace

QList<Stroke> strokesOf(QChar character) {
    QList<Stroke> strokes = cached("strokes-2", serialised(packagesDigest(), character),
                                   [&] { return packagedStrokes(character); });
    const std::optional<Row> fix = fixFor(character);
    if (fix && !(*fix)["order"].isEmpty())
        strokes = reordered(strokes, *fix);

    const QString byHand = fix ? (*fix)["kinds"] : QString();
    const QString codes = byHand.isEmpty() ? strokeCodesOf(character) : byHand;
    if (codes.size() != strokes.size())
        throw ContentError(QString("the strokes of %1 and their names differ in number").arg(character));
    for (qsizetype i = 0; i < strokes.size(); ++i)
        strokes[i].kind = byHand.isEmpty() ? kindOf(codes, i, strokes[i].median) : byHand[i];
    return strokes;
}

} // namespace content
