/*
 * Checks how strokes are painted, named and stored. The first two tests try Brush and shapeFault
 * on small shapes made by hand. The others read the built strokes.db through storedStrokes: one
 * paints each outline along its median and measures what stays bare, the other turns the kind
 * codes into names and compares them with the expected ones.
 */
#include "strokes/Strokes.h"
#include "BuiltContent.h"
#include "base/Table.h"
#include "strokes/Brush.h"

#include <QRect>

#include <gmock/gmock.h>

using namespace content;

namespace {

// The three run in parallel: index i means the same stroke in each, and kinds has one code
// character for a stroke.
struct StoredStrokes {
    QList<QPolygon> outlines;
    QList<QPolygon> medians;
    QString kinds;
};

// The "point" column is one flat list of numbers. First come the outlines: a point count for each
// stroke, then the x and y of all their points. The medians follow in the same form. With two
// strokes, "3,4" is followed by 14 numbers for seven points, and then by the two counts of the
// medians.
StoredStrokes storedStrokes(const QString& character) {
    const Sql::Row row = query("strokes.db", "SELECT * FROM strokes WHERE hanzi = ?", {character}).at(0);
    QStringList values = row.text("point").split(',');
    StoredStrokes strokes{.kinds = row.text("bs_char")};
    for (QList<QPolygon>* lines : {&strokes.outlines, &strokes.medians}) {
        // All counts stand before the first point, so the polygons are made at full size here and
        // filled afterwards.
        for (int i = 0; i < row.number("strokes_nums"); ++i)
            lines->emplace_back(values.takeFirst().toInt());
        for (QPolygon& line : *lines) {
            // Braces evaluate their values from left to right, so x is taken before y. A call with
            // parentheses would not promise that order.
            for (QPoint& point : line)
                point = {values.takeFirst().toInt(), values.takeFirst().toInt()};
        }
    }
    // Numbers left over mean that the counts and the points do not agree.
    EXPECT_TRUE(values.isEmpty());
    return strokes;
}

} // namespace

TEST(Brush, PaintsADiscButNeverAcrossAGap) {
    // A "U" whose arms are 10 wide and 10 apart.
    const QPolygon outline(
        {{100, 100}, {110, 100}, {110, 200}, {120, 200}, {120, 100}, {130, 100}, {130, 210}, {100, 210}});
    // The second argument is a point inside the stroke, here in the left arm, from which the
    // inside is found.
    Brush brush(outline, {105, 120});
    brush.paint({105, 120});
    // The result is a list of pixels, so contains() asks whether a pixel is in it and not whether
    // a shape surrounds it. From (105, 120) the disc reaches 30 down but not 33. The pixel at
    // (125, 120) is only 20 away, yet it stays bare because the gap lies between.
    const QPolygon left = brush.unpainted();
    EXPECT_FALSE(left.contains(QPoint(105, 150)));
    EXPECT_TRUE(left.contains(QPoint(105, 153)));
    EXPECT_TRUE(left.contains(QPoint(125, 120)));
}

TEST(Strokes, ShapeMustBearOutTheName) {
    // Lines in the square of 450, y growing downwards.
    const QPolygonF down({{200, 50}, {200, 250}, {202, 400}});
    const QPolygonF downAndBack({{200, 50}, {200, 250}, {202, 400}, {185, 390}, {170, 380}});
    const QPolygonF acrossAndDown({{100, 100}, {250, 105}, {350, 110}, {345, 300}});
    const QPolygonF across({{100, 100}, {250, 105}, {350, 110}});
    // Wavers by at most 6 on its way across, which must not count as a fold.
    const QPolygonF wavy({{100, 100}, {200, 104}, {300, 98}, {350, 103}});
    // An empty fault means that the shape bears out the name. A name claims only what it says: 竖
    // accepts the line with a hook, while 竖钩 refuses the one without. 撇 even accepts a line that
    // ends 2 to the right, but not one that ends 100 to the right.
    const struct {
        QString name;
        QPolygonF path;
        QString fault;
    } cases[] = {
        {"竖钩", downAndBack, ""},
        {"竖钩", down, "竖钩 does not end in a hook"},
        {"竖", downAndBack, ""},
        {"横折", acrossAndDown, ""},
        {"横折", across, "横折 does not fold"},
        {"横折", wavy, "横折 does not fold"},
        // Folded early, with no hook at the end.
        {"横折钩", acrossAndDown + QPolygonF({{345, 420}}), "横折钩 does not end in a hook"},
        {"横折钩", acrossAndDown + QPolygonF({{330, 290}}), ""},
        {"竖折折钩", acrossAndDown + QPolygonF({{330, 290}}), ""},
        // The package's lines stop before this hook.
        {"竖弯钩", QPolygonF({{100, 50}, {100, 300}, {120, 320}, {350, 320}}), ""},
        {"提", QPolygonF({{100, 300}, {200, 260}, {300, 230}}), ""},
        {"提", across, "a 提 rises to the right, and this one does not"},
        {"横", across, ""},
        {"横", down, "a 横 runs to the right, and this one does not"},
        {"撇", down, ""},
        {"撇", QPolygonF({{100, 100}, {200, 200}}), "a 撇 falls to the left, and this one does not"},
        {"竖", across, "a 竖 runs down, and this one does not"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        EXPECT_EQ(shapeFault(Stroke{.path = test.path}, test.name), test.fault);
    }
}

TEST(Strokes, OfTheLexiconAreCoveredByTheBrush) {
    double worst = 1;
    for (const Sql::Row& row : query("hz.db", "SELECT hz FROM hzinfo")) {
        const StoredStrokes strokes = storedStrokes(row.text("hz"));
        for (qsizetype i = 0; i < strokes.outlines.size(); ++i) {
            SCOPED_TRACE(QString("stroke %1 of %2").arg(i + 1).arg(row.text("hz")).toStdString());
            const QPolygon& outline = strokes.outlines[i];
            // The second point of the median is the seed, so each median needs at least two
            // points.
            const QPoint seed = strokes.medians[i].at(1);
            Brush brush(outline, seed);
            ASSERT_TRUE(brush.isInside(seed));
            // Equal bounds show that the fill neither ran out of the outline nor stopped short of
            // one of its ends.
            ASSERT_EQ(brush.pixels().boundingRect(), outline.boundingRect()) << "the fill leaks";
            for (const QPoint point : strokes.medians[i])
                brush.paint(point);
            // The share of pixels that the discs reached: 4 bare ones in 1000 give 0.996 and pass,
            // 6 give 0.994 and fail.
            const double covered = 1 - double(brush.unpainted().size()) / double(brush.pixels().size());
            EXPECT_GE(covered, 0.995);
            worst = std::min(worst, covered);
        }
    }
    // The lowest share goes into the test report, so that a slow decline shows before the limit is
    // reached.
    RecordProperty("worst", std::to_string(worst));
}

TEST(Strokes, HaveTheNamesThatSchoolbooksGiveThem) {
    QHash<QChar, QString> names;
    for (const Row& row : readTable("stroke_kinds.tsv"))
        names[row.character("code")] = row["name"];
    const std::pair<QString, QString> cases[] = {
        {"九", "撇 横折弯钩"},
        {"气", "撇 横 横 横斜钩"},
        {"必", "点 卧钩 点 撇 点"},
        {"欠", "撇 横钩 撇 捺"},
        {"飞", "横斜钩 撇 点"},
        {"又", "横撇 捺"},
        {"写", "点 横钩 横 竖折折钩 横"},
        {"心", "点 卧钩 点 点"},
        {"戈", "横 斜钩 撇 点"},
        {"山", "竖 竖折 竖"},
        {"四", "竖 横折 撇 竖弯 横"},
        {"队", "横撇弯钩 竖 撇 捺"},
        {"乃", "横折折折钩 撇"},
        {"朵", "撇 横折弯 横 竖 撇 捺"},
        {"专", "横 横 竖折撇 点"},
        {"书", "横折钩 竖折折钩 竖 点"},
        {"马", "横折 竖折折钩 提"},
        {"妈", "撇点 撇 提 横折 竖折折钩 提"},
        {"虫", "竖 横折 横 竖 提 点"},
        // The parts whose 提 the stroke-name package misses, wherever the part stands or on the left.
        {"她", "撇点 撇 提 横折钩 竖 竖弯钩"},
        {"蛋", "横钩 竖 横 撇 捺 竖 横折 横 竖 提 点"},
        {"骂", "竖 横折 横 竖 横折 横 横折 竖折折钩 提"},
        {"躲", "撇 竖 横折钩 横 横 提 撇 撇 横折弯 横 竖 撇 捺"},
        {"般", "撇 撇 横折钩 点 提 点 撇 横折弯 横撇 捺"},
        {"鞋", "横 竖 竖 横 竖 横折 横 提 竖 横 竖 横 横 竖 横"},
        {"搬", "横 竖钩 提 撇 撇 横折钩 点 提 点 撇 横折弯 横撇 捺"},
        {"要", "横 竖 横折 竖 竖 横 撇点 撇 横"},
        {"数", "点 撇 横 竖 撇 点 撇点 撇 横 撇 横 撇 捺"},
        {"盘", "撇 撇 横折钩 点 横 点 竖 横折 竖 竖 横"},
        {"迪", "竖 横折 横 竖 横 点 横折折撇 捺"},
        {"德", "撇 撇 竖 横 竖 竖 横折 竖 竖 横 横 点 卧钩 点 点"},
        {"热", "横 竖钩 提 撇 横折弯钩 点 点 点 点 点"},
    };
    for (const auto& [character, expected] : cases) {
        QStringList actual;
        // A code without a name adds an empty string, which makes the comparison fail.
        for (const QChar kind : storedStrokes(character).kinds)
            actual << names[kind];
        EXPECT_EQ(actual.join(' '), expected);
    }
    // This looks at the outline and not at the kind, so correct names over outlines in the wrong
    // order fail too.
    const QRect fifth = storedStrokes("盖").outlines[4].boundingRect();
    EXPECT_GT(fifth.height(), fifth.width()) << "the upright of 盖 comes before its long level stroke";
}
