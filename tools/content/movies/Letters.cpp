/*
 * Builds the pen strokes of the pinyin letters from a table and sets them side by side for
 * writing. alphabet() reads the table once, and Writing::of() copies its strokes and shifts them
 * by x. Both props() and way() add that x, but way() gives points in the writing's own units,
 * while props() also centres and scales.
 */
#include "movies/Letters.h"

#include "svgmovie/Outlines.h"

namespace content {
namespace {

constexpr double kHalfPen = 7;
constexpr double kSideBearing = 12;
constexpr double kUnitsPerFrame = 6;
constexpr int kFramesPerCharacter = 8;
constexpr int kFewestFrames = 12;

const QMap<QChar, QList<PenStroke>>& alphabet() {
    static const auto letters = [] {
        QMap<QChar, QList<PenStroke>> read;
        for (const Row& row : readTable("letters.tsv")) {
            PenStroke stroke = row.blame([&] { return PenStroke::along(row.required("path")); });
            QList<PenStroke>& strokes = read[row.character("letter")];
            stroke.name = Phrase::fromRow(row, "stroke", "pinyin");
            // Numbered from 1 in the order of the rows: the second row for "ü" gives "v2".
            stroke.sound = fileNameOf(row["letter"]) + QString::number(strokes.size() + 1);
            strokes << stroke;
        }
        return read;
    }();
    return letters;
}

} // namespace

QString fileNameOf(const QString& pinyin) {
    return Syllable{pinyin}.digitForm();
}

QString pinyinLetters() {
    // QMap sorts its keys by code, so "ü" comes after the plain letters.
    const QList<QChar> letters = alphabet().keys();
    return QString(letters.constData(), letters.size());
}

PenStroke PenStroke::along(const QString& path) {
    using Verb = movie::Path::Verb;
    const movie::Path outline = svgmovie::outlineOf({.tag = "path", .attributes = {{"d", path}}});
    QPainterPath line;
    auto point = outline.points.begin();
    for (const Verb verb : outline.verbs) {
        if (verb == Verb::Move) {
            line.moveTo(*point++);
        } else if (verb == Verb::Line) {
            line.lineTo(*point++);
        } else if (verb == Verb::Cubic) {
            // A cubic uses up three points, the other two verbs one each; the iterator must move
            // on by just as many.
            line.cubicTo(point[0], point[1], point[2]);
            point += 3;
        }
    }
    return {.path = path, .line = line};
}

int PenStroke::frames() const {
    return std::max({kFewestFrames, int(line.length() / kUnitsPerFrame),
                     int(name.syllables.size()) * kFramesPerCharacter});
}

QList<Storyboard::Waypoint> PenStroke::way(int firstFrame) const {
    // A polyline, because a share of a curve's parameter is not a share of its length.
    QPainterPath even;
    // Follows the first subpath alone, so a stroke has to be one unbroken line.
    even.addPolygon(line.toSubpathPolygons().first());
    QList<Storyboard::Waypoint> points;
    for (int i = 0, count = frames(); i < count; ++i)
        points.append({firstFrame + i, even.pointAtPercent(double(i) / (count - 1)) + QPointF(x, 0)});
    return points;
}

Writing Writing::of(const QString& letters, double spacing) {
    // Starting at -spacing cancels the gap before the first letter. With a spacing of 20 and a
    // reach of 50, its strokes start at 19 and the width becomes -20 + 20 + 50 + 38 = 88.
    Writing writing{.width = -spacing};
    for (const QChar letter : letters) {
        if (!alphabet().contains(letter))
            throw ContentError(QString("content/letters.tsv lacks \"%1\"").arg(letter));
        // The player places a tone mark from the left edge of the "i", which must be its stem.
        const double margin = letter == 'i' ? kHalfPen : kHalfPen + kSideBearing;
        double reach = 0;
        for (PenStroke stroke : alphabet()[letter]) {
            stroke.x = writing.width + spacing + margin;
            // The reach of "i" stays 0, which makes it as wide as the pen, 14.
            if (letter != 'i')
                reach = std::max(reach, stroke.line.toFillPolygon().boundingRect().right());
            writing.strokes << stroke;
        }
        writing.width += spacing + reach + 2 * margin;
    }
    return writing;
}

QList<Prop> Writing::props(const QString& symbol, QPointF centre, double scale) const {
    QList<Prop> props;
    for (const PenStroke& stroke : strokes)
        props.append({"pinyin.svg#" + symbol,
                      centre + QPointF(stroke.x - width / 2, 0) * scale,
                      {{"d", stroke.path}},
                      scale});
    return props;
}

} // namespace content
