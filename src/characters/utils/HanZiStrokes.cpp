#include "characters/utils/HanZiStrokes.h"

#include "frame/utils/SoundPlayer.h"

namespace {

constexpr int kTick = 100;
constexpr int kLineWidth = 2;
constexpr Argb kInk = 0xFF000000 | HanZiStrokes::kRed;
/// More than any character has; a damaged count must not claim a mask for each.
constexpr int kMostStrokes = 100;

/// Reads the numbers of a stroke row in turn. Past the end they are 0.
class NumberReader {
public:
    explicit NumberReader(const QString& text) : _values(QStringView(text).split(u',')) {}

    /// One count for each stroke, and then the points of each.
    QList<QList<QPoint>> pointLists(int strokes) {
        QList<int> counts;
        for (int i = 0; i < strokes; ++i)
            counts << next();
        QList<QList<QPoint>> lists;
        for (const int count : counts)
            lists << points(count);
        return lists;
    }

private:
    int next() { return _values.value(_cursor++).toInt(); }

    /// A point far outside the square is drawn nearer, so that a line to it stays short.
    int coordinate() { return std::clamp(next(), -Strokes::ORG_WIDTH, 2 * Strokes::ORG_WIDTH); }

    QList<QPoint> points(int count) {
        QList<QPoint> list;
        // One point past the end stands for all that are missing: they are all the origin.
        for (bool more = true; more && list.size() < count;) {
            more = _cursor < _values.size();
            const int x = coordinate();
            list << QPoint(x, coordinate());
        }
        return list;
    }

    QList<QStringView> _values;
    qsizetype _cursor = 0;
};

/// The pixels on the rim of the brush, from its centre. Half steps leave no gap between the rays.
QList<QPoint> brushRim() {
    constexpr int kRadius = HanZiStrokes::BOXW;
    QList<QPoint> rim;
    for (double y = -kRadius; y <= kRadius; y += 0.5) {
        for (double x = -kRadius; x <= kRadius; x += 0.5) {
            const QPoint pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
            if (std::abs(x * x + y * y - kRadius * kRadius) < kRadius && !rim.contains(pixel))
                rim << pixel;
        }
    }
    return rim;
}

} // namespace

HanZiStrokes::HanZiStrokes()
    : _outlines(addNew<Container>()), _picture(addNew<Bitmap>(Strokes::ORG_WIDTH, Strokes::ORG_HEIGHT)) {
    _strokes.reserve(MAX_STORKS);
}

void HanZiStrokes::analyzeObject(const std::optional<HanZiDataUtil::Strokes>& row) {
    if (!row)
        return;
    bs_char = row->bs_char;
    analyzeHanZi(std::min(row->strokes_nums, kMostStrokes), row->point);
    _isok = true;
}

void HanZiStrokes::analyzeHanZi(int count, const QString& point) {
    NumberReader reader(point);
    const auto outlines = reader.pointLists(count);
    const auto medians = reader.pointLists(count);
    _strokes.clear();
    for (int i = 0; i < count; ++i)
        _strokes.emplace_back(outlines[i], medians[i]);
}

void HanZiStrokes::drawAllOutLine(Rgb lineColor, Rgb fillColor) {
    _outlines->drawing().clear();
    for (int i = 0; i < totals(); ++i)
        drawOutLine(i, lineColor, fillColor);
}

void HanZiStrokes::drawOutLine(int index, Rgb lineColor, Rgb fillColor) {
    if (index < 0 || index >= totals() || _strokes[index].outlinePoints.isEmpty())
        return;
    const QList<QPoint>& outline = _strokes[index].outlinePoints;
    QList<QPointF> polygon(outline.begin(), outline.end());
    polygon << outline.first();
    _outlines->drawing().fillPolygon(polygon, fillColor);
    _outlines->drawing().polyline(polygon, kLineWidth, lineColor);
}

void HanZiStrokes::clearLcd() {
    _timer.stop();
    _outlines->drawing().clear();
    if (_picture)
        _picture->fill(0);
}

void HanZiStrokes::playDemo() {
    clearLcd();
    drawAllOutLine();
    _strokescnt = 0;
    _isPlayDemoComplete = false;
    playDemoStroke();
}

void HanZiStrokes::playDemoStroke() {
    playOnce(_strokescnt, {this, &HanZiStrokes::playOnceComplete});
    _isPlayDemo = true;
}

void HanZiStrokes::playOnceComplete() {
    if (++_strokescnt < totals())
        playDemoStroke();
    else
        _isPlayDemoComplete = true;
}

void HanZiStrokes::playOnce(int index, Action complete) {
    stopOnce();
    _index = std::max(index, 0);
    _cursor = 0;
    _complete = std::move(complete);
    playBH(_index);
    if (_index < totals() && _strokes[_index].inlinePoints.isEmpty())
        drawOutLine(_index, kGrey, kRed);
    _timer.repeat(kTick, {this, &HanZiStrokes::onTick});
    _isPlaying = true;
}

void HanZiStrokes::playBH(int index) {
    bs_snd_flg = index >= bs_char.size();
    if (!bs_snd_flg)
        SoundPlayer::playSound(SoundPlayer::SOUND_ROOT + QString("bh/%1.mp3").arg(bs_char[index]),
                               {this, [this] { bs_snd_flg = true; }});
}

void HanZiStrokes::onTick() {
    if (_index < totals()) {
        Strokes& stroke = _strokes[_index];
        if (_cursor < stroke.inlineTotals())
            fillBox(stroke, stroke.inlinePoints[_cursor++]);
        // The channel is asked as well, because a sound that is missing or was stopped never reports its end.
        if (_cursor < stroke.inlineTotals() || (!bs_snd_flg && SoundPlayer::isPlaying()))
            return;
        drawOutLine(_index, kGrey, kRed);
    }
    stopOnce();
    std::exchange(_complete, nullptr)();
}

void HanZiStrokes::fillBox(Strokes& stroke, QPoint centre) {
    static const QList<QPoint> kRim = brushRim();
    for (const QPoint offset : kRim) {
        if (Strokes::inSquare(centre + offset))
            drawLine_1(stroke, centre, centre + offset);
    }
}

void HanZiStrokes::drawLine_1(Strokes& stroke, QPoint from, QPoint to) {
    Strokes::walkLine(from, to, [&](QPoint p) {
        if (stroke.typeAt(p) == Strokes::TYPE_NONE)
            return false;
        _picture->setPixel(p.x(), p.y(), kInk);
        stroke.mark(p, Strokes::TYPE_FILL_FILL);
        return true;
    });
}

void HanZiStrokes::stopOnce() {
    _timer.stop();
    _isPlaying = _isPlayDemo = false;
}

void HanZiStrokes::unload() {
    stopOnce();
    _strokes.clear();
    removeChild(std::exchange(_picture, nullptr));
}
