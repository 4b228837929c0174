/*
 * Builds the pictures of a pinyin row. The example and the imagination picture are lists of props:
 * both turn the row's letters into a Writing, derive a size from its width and put the strokes
 * last in the list, after what they lie on. The mouth picture takes another path: rows of
 * mouths.tsv become markup, which is set into an SVG template and drawn as a PNG.
 */
#include "movies/PinyinPictures.h"

#include "base/Cache.h"
#include "base/Files.h"
#include "movies/Letters.h"
#include "pictures/Pictures.h"

namespace content {
namespace {

/// From a letter's origin to the middle of the grid.
constexpr QPointF kGridMiddle(0, 60);
constexpr QSize kMouthPixels(1020, 660);

// The table is read on the first call and then kept, so the returned reference stays valid.
const Row& mouthRow(const QString& sound) {
    static const Table mouths = readTable("mouths.tsv", "sound");
    const auto row = std::ranges::find(mouths, sound, [](const Row& each) { return each["sound"]; });
    if (row == mouths.end())
        throw ContentError(QString("content/mouths.tsv lacks \"%1\"").arg(sound));
    return *row;
}

/// The head from the side and the lips from the front, each with its transform.
QString mouthMarkup(const QString& sound, const QString& side, const QString& front) {
    const Row& mouth = mouthRow(sound);
    // One call of arg fills in all five values, so a "%1" inside a value would not be replaced in
    // turn. The lips choose both the side view and the front view.
    return QString(R"svg(
        <g transform="%1" clip-path="url(#frame)" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
          <use href="#head"/><use href="#tongue-%3" fill="#F58A8A" stroke="#C8452A"/>
          <use href="#upper-teeth"/><use href="#side-%4" fill="#E8604C" stroke="#B03A28"/>
          <use href="#air-%5" fill="none" stroke="#1F7A8C" stroke-width="6"/>
        </g>
        <g transform="%2"><use href="#face"/><use href="#front-%4" fill="#E8604C" stroke="#B03A28" stroke-width="2"/></g>)svg")
        .arg(side, front, mouth["tongue"], mouth["lips"], mouth["air"]);
}

} // namespace

QList<Prop> examplePicture(const Row& row, QPointF centre, double scale) {
    constexpr double kGridWidth = 440;
    constexpr double kLargestLetters = 0.8;
    constexpr QPointF kGrid(-140, 10), kExample(230, 0);

    const Writing writing = Writing::of(row["pinyin"]);
    // A writing 600 wide gets 396 / 600 = 0.66; one of 495 or less gets the full 0.8.
    const double size = std::min(kLargestLetters, 0.9 * kGridWidth / writing.width);
    // Lifts the origin by the scaled half of the grid, so that the grid's middle, not its second
    // line, lies at kGrid.
    const QPointF origin = centre + (kGrid - kGridMiddle * size) * scale;
    const Phrase word = Phrase::fromRow(row, "word", "word_pinyin");
    return QList<Prop>{
               {"pinyin.svg#lines", origin, {{"w", kGridWidth / size}}, size * scale},
               {"pinyin.svg#example",
                centre + kExample * scale,
                {{"picture", row.required("picture")}, {"word", word.text}, {"pinyin", word.pinyin()}},
                scale}} +
           writing.props("ink", origin, size * scale);
}

QList<Prop> imaginationPicture(const Row& row, QPointF centre, double scale) {
    constexpr double kFigureSpacing = 90;
    constexpr double kMostWidth = 660;
    const QString letters = row["pinyin"];
    const Writing writing = Writing::of(letters, kFigureSpacing);
    // Letters that leave the lowest space free can be shown larger.
    const bool descends =
        std::ranges::any_of(letters, [](QChar c) { return QStringView(u"gjpqyü").contains(c); });
    const double size = scale * std::min(descends ? 1 : 1.2, kMostWidth / writing.width);
    const QPointF origin = centre - QPointF(0, descends ? 58 : 20) * size;

    const QList<Prop> strokes = writing.props("ink", origin, size);
    QList<Prop> figures;
    // The strokes of all letters share one list, so `first` moves on by the letter's own count:
    // after a letter of two strokes, the next figure stands at strokes[2].
    for (qsizetype first = 0; const QChar letter : letters) {
        figures.append({"letter_figures.svg#" + fileNameOf(letter), strokes[first].at, {}, size});
        first += Writing::of(letter).strokes.size();
    }
    return figures + strokes;
}

QByteArray mouthPicture(const Row& row) {
    const QStringList sounds = row.list("mouth");
    QString markup;
    if (sounds.size() == 1)
        markup = mouthMarkup(sounds[0], "translate(10 20)", "translate(552 220)");
    else if (sounds.size() == 2)
        markup = mouthMarkup(sounds[0], "translate(10 0) scale(.72)", "translate(154 366) scale(.65)") +
                 mouthMarkup(sounds[1], "translate(382 0) scale(.72)", "translate(526 366) scale(.65)") +
                 R"(<use href="#then" x="340" y="144"/><use href="#then" x="340" y="366"/>)";
    else
        row.fail("\"mouth\" needs one sound or two");
    // The markup refers to symbols by "#id" and so has to lie inside the template. Every "</svg>"
    // is replaced, so the template may hold just one.
    const QByteArray svg =
        readFile(tablePath("movies/mouth.svg")).replace("</svg>", markup.toUtf8() + "</svg>");
    return cachedBytes("mouth-1", svg, [&] { return svgToPng(svg, kMouthPixels); });
}

} // namespace content
