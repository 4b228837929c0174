// The pinyin letters of content/letters.tsv as a pen writes them on the four-line grid. The origin of a
// letter lies on the second line, and the lines are 120 apart.
#pragma once

#include "movies/Storyboard.h"

#include <QPainterPath>

namespace content {

struct PenStroke {
    static PenStroke along(const QString& path);

    /// How long the pen takes, which leaves time to name the stroke.
    int frames() const;
    /// The pen at every frame of the stroke, from `firstFrame` on.
    QList<Storyboard::Waypoint> way(int firstFrame) const;

    QString path;
    QPainterPath line;
    Phrase name;
    /// The name of its recording: "i1", "i2".
    QString sound;
    /// Where its letter stands in the writing.
    double x = 0;
};

/// Strokes in the order of writing, with the room that they take from x = 0 on.
struct Writing {
    /// Throws ContentError for a letter that the table lacks. `spacing` lies between the letters.
    static Writing of(const QString& letters, double spacing = 16);

    /// The finished strokes as `symbol` of pinyin.svg, centred across `centre`.
    QList<Prop> props(const QString& symbol, QPointF centre, double scale) const;

    QList<PenStroke> strokes;
    double width = 0;
};

/// Every letter of the table.
QString pinyinLetters();
/// The name of files that belong to a pinyin: "v" stands for "ü".
QString fileNameOf(const QString& pinyin);

} // namespace content
