#include "BuiltContent.h"
#include "base/Table.h"
#include "strokes/Brush.h"

#include <QRect>

#include <gmock/gmock.h>

using namespace content;

namespace {

struct StoredStrokes {
    QList<QPolygon> outlines;
    QList<QPolygon> medians;
    QString kinds;
};

StoredStrokes storedStrokes(const QString& character) {
    const Sql::Row row = query("strokes.db", "SELECT * FROM strokes WHERE hanzi = ?", {character}).at(0);
    QStringList values = row.text("point").split(',');
    StoredStrokes strokes{.kinds = row.text("bs_char")};
    for (QList<QPolygon>* lines : {&strokes.outlines, &strokes.medians}) {
        for (int i = 0; i < row.number("strokes_nums"); ++i)
            lines->emplace_back(values.takeFirst().toInt());
        for (QPolygon& line : *lines) {
            for (QPoint& point : line)
                point = {values.takeFirst().toInt(), values.takeFirst().toInt()};
        }
    }
    EXPECT_TRUE(values.isEmpty());
    return strokes;
}

} // namespace

TEST(Brush, PaintsADiscButNeverAcrossAGap) {
    // A "U" whose arms are 10 wide and 10 apart.
    const QPolygon outline(
        {{100, 100}, {110, 100}, {110, 200}, {120, 200}, {120, 100}, {130, 100}, {130, 210}, {100, 210}});
    Brush brush(outline, {105, 120});
    brush.paint({105, 120});
    const QPolygon left = brush.unpainted();
    EXPECT_FALSE(left.contains(QPoint(105, 150)));
    EXPECT_TRUE(left.contains(QPoint(105, 153)));
    EXPECT_TRUE(left.contains(QPoint(125, 120)));
}

TEST(Strokes, OfTheLexiconAreCoveredByTheBrush) {
    double worst = 1;
    for (const Sql::Row& row : query("hz.db", "SELECT hz FROM hzinfo")) {
        const StoredStrokes strokes = storedStrokes(row.text("hz"));
        for (qsizetype i = 0; i < strokes.outlines.size(); ++i) {
            SCOPED_TRACE(QString("stroke %1 of %2").arg(i + 1).arg(row.text("hz")).toStdString());
            const QPolygon& outline = strokes.outlines[i];
            const QPoint seed = strokes.medians[i].at(1);
            Brush brush(outline, seed);
            ASSERT_TRUE(brush.isInside(seed));
            ASSERT_EQ(brush.pixels().boundingRect(), outline.boundingRect()) << "the fill leaks";
            for (const QPoint point : strokes.medians[i])
                brush.paint(point);
            const double covered = 1 - double(brush.unpainted().size()) / double(brush.pixels().size());
            EXPECT_GE(covered, 0.995);
            worst = std::min(worst, covered);
        }
    }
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
    };
    for (const auto& [character, expected] : cases) {
        QStringList actual;
        for (const QChar kind : storedStrokes(character).kinds)
            actual << names[kind];
        EXPECT_EQ(actual.join(' '), expected);
    }
    const QRect fifth = storedStrokes("盖").outlines[4].boundingRect();
    EXPECT_GT(fifth.height(), fifth.width()) << "the upright of 盖 comes before its long level stroke";
}
