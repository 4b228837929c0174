// The writing on the four-line grid: a movie for each initial, the clips of the letters and tone marks from
// which the player composes the finals, and the strokes' names.
#include "movies/Letters.h"
#include "sound/Voice.h"
#include "steps/Steps.h"

namespace content {
namespace {

constexpr int kLetterHeight = 120;
/// Where the writing stands in a writing movie, as in art/swf_ui/py_write_scene.svg.
constexpr QPointF kOnDesk(522, 300);
constexpr int kGridWidth = 820;

/// A mark overhangs its narrow box, which keeps it over the stem of an "i" wherever the player aligns it.
constexpr QSize kMarkBox(28, 70);
const QStringList kToneMarks{"M-18 42 H46", "M-12 54 L42 16", "M-16 16 L14 54 L44 16", "M-14 16 L40 54"};

/// A clip that draws stroke n from the label "sn" to the label "en", over a pale guide.
QString strokeClip(const Writing& writing) {
    QString ink, pens;
    QStringList labels;
    int start = 1;
    for (int number = 1; const PenStroke& stroke : writing.strokes) {
        const int end = start + stroke.frames() + 1;
        labels << QString("%1: s%3; %2: e%3").arg(start).arg(end).arg(number++);
        const QPointF at(stroke.x, 0);
        const QString drawing = QString(R"( data-show="%1-%2")").arg(start + 1).arg(end - 1);
        ink += markupOf(Prop{"pinyin.svg#ink", at, {{"d", stroke.path}}},
                        QString(R"( data-show="%1-end")").arg(end));
        ink += markupOf(
            Prop{"pinyin.svg#ink", at, {{"d", stroke.path}, {"color", "brick"}}},
            drawing + QString(R"( data-keys="%1: reveal=0; %2: reveal=1")").arg(start + 1).arg(end - 1));
        pens += markupOf(Prop{"pinyin.svg#pencil"},
                         drawing + R"( data-keys=")" + keysOf(stroke.way(start + 1)) + '"');
        start = end + 1;
    }
    return QString(R"(<g data-name="strokes" data-frames="%1" data-stops="1" data-labels="%2">%3</g>)")
        .arg(QString::number(start), labels.join("; "),
             markupOf(writing.props("guide", {writing.width / 2, 0}, 1)) + ink + pens);
}

void addClip(Output& output, const QString& className, const Writing& writing, int height) {
    output.app("data/library/" + className + ".swf",
               compiled(strokeClip(writing), {writing.width, double(height)}));
}

QByteArray writingMovie(const Writing& writing) {
    const QPointF origin = kOnDesk - QPointF(writing.width / 2, 0);
    const QString desk = markupOf(
        QList<Prop>{{"pinyin.svg#writing-desk"}, {"pinyin.svg#lines", kOnDesk, {{"w", kGridWidth}}}});
    return compiled(
        QString(R"svg(<g data-name="desk">%1<g transform="translate(%2 %3)">%4</g></g>)svg")
            .arg(desk, QString::number(origin.x()), QString::number(origin.y()), strokeClip(writing)));
}

} // namespace

void makePinyinWriting(Build& build) {
    for (const PenStroke& stroke : Writing::of(pinyinLetters()).strokes)
        build.output.app("data/sound/pybh/" + stroke.sound + ".mp3", spokenMp3(speechOf(stroke.name)));

    for (const QString& pinyin : kInitials + kFinals) {
        const Writing writing = Writing::of(pinyin);
        QStringList sounds;
        for (const PenStroke& stroke : writing.strokes)
            sounds << stroke.sound;
        build.lexicon.insert("pybh", {pinyin, sounds.join('|')});
        if (kInitials.contains(pinyin))
            build.output.app("data/write/" + pinyin + ".swf", writingMovie(writing));
    }

    for (const QChar letter : pinyinLetters()) {
        if (kFinals.join("").contains(letter))
            addClip(build.output, "PwWrite_" + fileNameOf(letter), Writing::of(letter), kLetterHeight);
    }
    Writing dotless = Writing::of("i");
    dotless.strokes.removeLast();
    addClip(build.output, "PwWrite_i2", dotless, kLetterHeight);
    for (int tone = 1; const QString& mark : kToneMarks)
        addClip(build.output, "PwTone" + QString::number(tone++),
                {{PenStroke::along(mark)}, kMarkBox.width()}, kMarkBox.height());
}

} // namespace content
