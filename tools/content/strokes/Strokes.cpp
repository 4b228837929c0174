#include "strokes/Strokes.h"

#include "base/Cache.h"
#include "base/Files.h"
#include "base/Table.h"
#include "language/OpenData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineF>
#include <QMutex>
#include <QPainterPath>
#include <QTransform>

namespace content {

QDataStream& operator<<(QDataStream& out, const Stroke& stroke) {
    return out << stroke.outline << stroke.median << stroke.path << stroke.kind;
}

QDataStream& operator>>(QDataStream& in, Stroke& stroke) {
    return in >> stroke.outline >> stroke.median >> stroke.path >> stroke.kind;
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

QPolygonF pathOf(const QJsonArray& median) {
    QPolygonF path;
    for (const QJsonValue& point : median)
        path << toSquare(point[0].toDouble(), point[1].toDouble());
    return path;
}

QPolygon evenlySpaced(const QPolygonF& line) {
    QPainterPath path;
    path.addPolygon(line);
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
        const QPolygonF path = pathOf(shapes["medians"][i].toArray());
        strokes << Stroke{outline, fittedMedian(outline, evenlySpaced(path)), path};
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

QList<Stroke> packaged(QChar character) {
    // Each character is read once, though several threads may ask for it.
    static QMutex lock;
    static QHash<QChar, QList<Stroke>> known;
    if (const QMutexLocker locker(&lock); known.contains(character))
        return known[character];
    const QList<Stroke> strokes = cached("strokes-3", serialised(packagesDigest(), character),
                                         [&] { return packagedStrokes(character); });
    const QMutexLocker locker(&lock);
    return known.insert(character, strokes).value();
}

struct PartRule {
    QChar part;
    bool onlyOnTheLeft = false;
    QString given; ///< The package's codes of the part.
    QString kinds; ///< What they must be.
    Row row;
};

const QList<PartRule>& partRules() {
    static const QList<PartRule> rules = [] {
        QList<PartRule> all;
        for (const Row& row : readTable("stroke_parts.tsv", "part")) {
            const PartRule rule{row.character("part"), row.choice("place", {"anywhere", "left"}) == 1,
                                strokeCodesOf(row.character("part")), row.required("kinds"), row};
            if (rule.kinds.size() != rule.given.size())
                row.fail(QString("%1 has %2 strokes").arg(rule.part).arg(rule.given.size()));
            all << rule;
        }
        return all;
    }();
    return rules;
}

QRectF boxOf(const QList<Stroke>& strokes) {
    QRectF box;
    for (const Stroke& stroke : strokes)
        box = box.united(stroke.path.boundingRect());
    return box;
}

// The starts and ends of the strokes, with the box around them as the unit square.
QList<QPointF> normalisedEnds(const QList<Stroke>& strokes) {
    const QRectF box = boxOf(strokes);
    QList<QPointF> ends;
    for (const Stroke& stroke : strokes) {
        for (const QPointF end : {stroke.path.first(), stroke.path.last()})
            ends << QPointF((end.x() - box.left()) / std::max(box.width(), 1.0),
                            (end.y() - box.top()) / std::max(box.height(), 1.0));
    }
    return ends;
}

// Whether the strokes are drawn as the part is by itself: squeezed or stretched, but with every stroke
// starting and ending in its place. 田 and a dot (迪) are not 虫, nor 甘 (其) the top of 耳.
bool resembles(const QList<Stroke>& strokes, const QList<Stroke>& part) {
    constexpr double kFarthest = 0.37;
    const QList<QPointF> ends = normalisedEnds(strokes);
    const QList<QPointF> model = normalisedEnds(part);
    for (qsizetype i = 0; i < ends.size(); ++i) {
        if (QLineF(ends[i], model.value(i)).length() > kFarthest)
            return false;
    }
    return ends.size() == model.size();
}

// Whether the strokes from `start` on stand on the left of those that follow, as a part of their own:
// alone, first (好, 怒, not 要), or beside the others below a head (菇, 霸) or right of a part (搬); not
// below another part (数, 巍).
bool standsOnTheLeft(const QList<Stroke>& strokes, qsizetype start, qsizetype count) {
    constexpr double kOverlap = 30.0 * kStrokeSquare / 1024;
    constexpr double kShortest = 0.6;
    if (start + count == strokes.size())
        return start == 0;
    const QRectF part = boxOf(strokes.mid(start, count));
    const QRectF rest = boxOf(strokes.sliced(start + count));
    if (part.right() >= rest.center().x())
        return false;
    if (start == 0)
        return true;
    const QRectF before = boxOf(strokes.first(start));
    const bool isBelowAHead = before.bottom() <= part.top() + kOverlap && before.right() > rest.center().x();
    const bool isRightOfAPart = before.center().x() < part.left();
    return part.height() >= kShortest * rest.height() && (isBelowAHead || isRightOfAPart);
}

// The package names some strokes of a part as the part stands by itself, or names them wrongly wherever
// it stands (the 提 of 虫). Each rule holds wherever its part is drawn, so every character that has the
// part gets the names of content/stroke_parts.tsv; a character corrected by hand must agree with them.
QString namedByParts(QChar character, const QList<Stroke>& strokes, QString codes,
                     const std::optional<Row>& fix) {
    for (const PartRule& rule : partRules()) {
        const qsizetype size = rule.given.size();
        for (qsizetype start = codes.indexOf(rule.given); start >= 0;
             start = codes.indexOf(rule.given, start + 1)) {
            if (rule.onlyOnTheLeft && !standsOnTheLeft(strokes, start, size))
                continue;
            if (!resembles(strokes.mid(start, size), packaged(rule.part)))
                continue;
            codes.replace(start, size, rule.kinds);
            for (qsizetype i = 0; fix && i < size; ++i) {
                if (rule.kinds[i] != rule.given[i] && (*fix)["kinds"].mid(start + i, 1) != rule.kinds[i])
                    fix->fail(QString("stroke %1 of %2 belongs to %3 and is \"%4\"")
                                  .arg(start + i + 1)
                                  .arg(character)
                                  .arg(rule.part)
                                  .arg(rule.kinds[i]));
            }
        }
    }
    return codes;
}

// The line with only the points that stand further than the tolerance from the straight way between
// their neighbours (Douglas and Peucker).
QPolygonF simplified(const QPolygonF& line, double tolerance) {
    if (line.size() < 3)
        return line;
    const QLineF chord(line.first(), line.last());
    const auto offset = [&](QPointF point) {
        const QPointF way = point - chord.p1();
        return chord.length() == 0 ? QLineF(chord.p1(), point).length()
                                   : std::abs(way.x() * chord.dy() - way.y() * chord.dx()) / chord.length();
    };
    qsizetype farthest = 1;
    for (qsizetype i = 2; i < line.size() - 1; ++i)
        farthest = offset(line[i]) > offset(line[farthest]) ? i : farthest;
    if (offset(line[farthest]) < tolerance)
        return {line.first(), line.last()};
    QPolygonF result = simplified(line.first(farthest + 1), tolerance);
    result.removeLast();
    return result << simplified(line.sliced(farthest), tolerance);
}

double lengthOf(const QPolygonF& line) {
    double length = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        length += QLineF(line[i - 1], line[i]).length();
    return length;
}

// The largest change of direction, in degrees, at a corner of the line from the given share of its
// length onwards.
double sharpestTurn(const QPolygonF& line, double from) {
    double sharpest = 0;
    double along = 0;
    for (qsizetype i = 1; i + 1 < line.size(); ++i) {
        along += QLineF(line[i - 1], line[i]).length();
        const double turn = QLineF(line[i - 1], line[i]).angleTo(QLineF(line[i], line[i + 1]));
        if (along >= from * lengthOf(line))
            sharpest = std::max(sharpest, std::min(turn, 360 - turn));
    }
    return sharpest;
}

} // namespace

QString shapeFault(const Stroke& stroke, const QString& name) {
    // In the package's square of 1024 a hook is some 30 long and a fold's arms some 100.
    constexpr double kHookTolerance = 12.0 * kStrokeSquare / 1024;
    constexpr double kShortestFold = 20.0 * kStrokeSquare / 1024;
    constexpr double kTurn = 50;
    const bool isUntraced = name == "竖弯钩" || name == "横折弯钩" || name == "横斜钩";
    if (name.contains("钩") && !isUntraced && !stroke.isTurnUntraced &&
        sharpestTurn(simplified(stroke.path, kHookTolerance), 0.5) < kTurn)
        return QString("%1 does not end in a hook").arg(name);
    const double foldTolerance = std::max(kShortestFold, 0.05 * lengthOf(stroke.path));
    if (name.contains("折") && !stroke.isTurnUntraced &&
        sharpestTurn(simplified(stroke.path, foldTolerance), 0) < kTurn)
        return QString("%1 does not fold").arg(name);
    // The way of a simple stroke from its start to its end, in degrees clockwise from the right.
    const QLineF chord(stroke.path.first(), stroke.path.last());
    const double angle = std::fmod(360 - chord.angle() + 90, 360) - 90;
    const struct {
        QString name;
        double from, to;
        QString way;
    } ways[] = {
        {"横", -35, 30, "runs to the right"}, {"竖", 45, 135, "runs down"},
        {"撇", 80, 225, "falls to the left"}, {"捺", -5, 90, "falls to the right"},
        {"提", -90, 0, "rises to the right"},
    };
    for (const auto& way : ways) {
        if (name == way.name && (angle < way.from || angle > way.to))
            return QString("a %1 %2, and this one does not").arg(name, way.way);
    }
    return {};
}

QList<Stroke> strokesOf(QChar character) {
    QList<Stroke> strokes = packaged(character);
    const std::optional<Row> fix = fixFor(character);
    if (fix && !(*fix)["order"].isEmpty())
        strokes = reordered(strokes, *fix);

    const QString byHand = fix ? (*fix)["kinds"] : QString();
    const QString given = strokeCodesOf(character);
    if (given.size() != strokes.size())
        throw ContentError(QString("the strokes of %1 and their names differ in number").arg(character));
    const QString ruled = namedByParts(character, strokes, given, byHand.isEmpty() ? std::nullopt : fix);
    const QString codes = byHand.isEmpty() ? ruled : byHand;
    if (codes.size() != strokes.size())
        throw ContentError(QString("the strokes of %1 and their names differ in number").arg(character));
    for (qsizetype i = 0; i < strokes.size(); ++i)
        strokes[i].kind = byHand.isEmpty() ? kindOf(codes, i, strokes[i].median) : byHand[i];
    for (const QString& number : fix ? fix->list("untraced") : QStringList()) {
        if (number.toInt() < 1 || number.toInt() > strokes.size())
            fix->fail(QString("%1 has no stroke %2").arg(character).arg(number));
        strokes[number.toInt() - 1].isTurnUntraced = true;
    }
    return strokes;
}

} // namespace content
