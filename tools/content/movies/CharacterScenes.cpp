/*
 * Plays the scenes that teach one character by adding props, poses, speech and chimes to a shared
 * storyboard. Speaking and waiting move the board's present frame on, and speech returns the
 * frames at which its parts begin, with the closing frame last. Many scenes therefore speak first
 * and then show props for a span that has already gone by. play() picks a scene by name, and the
 * scenes share the strokes, syllable and picture that the constructor prepared.
 */
#include "movies/CharacterScenes.h"

#include "base/Cache.h"
#include "language/OpenData.h"
#include "pictures/Illustration.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace content {
namespace {

using Pose = Storyboard::Pose;
using Chime = Storyboard::Chime;

// Places on the board.
constexpr QPointF kMiddle = Storyboard::kBoard.center();
constexpr QPointF kLeft = kMiddle - QPointF(222, 0);
constexpr QPointF kRight = kMiddle + QPointF(222, 0);
constexpr QPointF kUpperRight = kRight - QPointF(0, 116);
constexpr QPointF kLowerRight = kRight + QPointF(0, 110);

constexpr double kStrokeScale = 0.8;
constexpr QPointF kStrokeExtent = QPointF(kStrokeSquare, kStrokeSquare) * kStrokeScale;
// Stroke points are measured from the corner of their square, so this lies half the scaled square
// up and left of kLeft, which centres the character there. It fits kStrokeScale and no other
// scale.
constexpr QPointF kStrokeCorner = kLeft - kStrokeExtent / 2;

/// Time to take in what has just happened.
constexpr int kLookMs = 500;

Prop prop(const QString& id, QPointF at, const QVariantMap& with = {}, double scale = 1) {
    return {"character.svg#" + id, at, with, scale};
}

Prop stageProp(const QString& id, QPointF at, const QVariantMap& with = {}) {
    return {"stage.svg#" + id, at, with};
}

// One letter gives 130, six give 380. Tiles, their glow and the row in blend() take the width from
// here, which keeps the glow in line with its tile.
int tileWidth(const QString& text) {
    return 80 + 50 * int(text.size());
}

Prop tile(const QString& id, const QString& text, QPointF at, const QString& color = "teal") {
    return stageProp(id, at, {{"text", text}, {"w", tileWidth(text)}, {"color", color}});
}

Prop glowAround(const QString& text, QPointF at) {
    return stageProp("tile-glow", at, {{"w", tileWidth(text)}});
}

// Leaves the path open, as the median in write() needs; outlineOf() closes each contour itself.
// The points (1, 2) and (3, 4) give "M1 2L3 4".
QString pathOf(const QPolygon& points) {
    QString path;
    for (const QPoint point : points)
        path += QString(path.isEmpty() ? "M%1 %2" : "L%1 %2").arg(point.x()).arg(point.y());
    return path;
}

QString outlineOf(const QList<Stroke>& strokes) {
    QString path;
    for (const Stroke& stroke : strokes)
        path += pathOf(stroke.outline) + 'Z';
    return path;
}

Prop inked(const QList<Stroke>& strokes, const QString& color, QPointF corner = kStrokeCorner,
           double scale = kStrokeScale) {
    return prop("strokes", corner, {{"outline", outlineOf(strokes)}, {"color", color}}, scale);
}

/// The brush's tip in each frame while it follows a stroke at an even pace.
QList<Storyboard::Waypoint> brushWay(const Stroke& stroke, int firstFrame, int frames) {
    QList<Storyboard::Waypoint> way;
    for (int i = 0; i < frames; ++i) {
        // The first frame falls on the first point and the last on the last: 10 points in 8 frames
        // give the indices 0, 1, 2, 3, 5, 6, 7, 9. There must be at least two frames, or this
        // divides by zero; write() asks for 8 or more.
        const QPointF point = stroke.median[i * (stroke.median.size() - 1) / (frames - 1)];
        way.append({firstFrame + i, (kStrokeCorner + point * kStrokeScale).toPoint()});
    }
    return way;
}

/// On white and as JPEG, which is a third of the size of the card's PNG.
QByteArray smallPicture(const QString& picture) {
    constexpr QSize kSize(354, 354);
    constexpr int kQuality = 70;
    const QByteArray png = illustrationPng(picture, kSize);
    // The cache is given a name and the PNG, but not the quality or the background. Whoever
    // changes those should change the name too, so that pictures made before are not taken for the
    // new ones.
    return cachedBytes("movie-picture-1", png, [&] {
        QImage image(kSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The painter is a temporary, so it has let go of the image before save() reads it.
        QPainter(&image).drawImage(0, 0, QImage::fromData(png));
        QBuffer file;
        image.save(&file, "JPEG", kQuality);
        return file.data();
    });
}

Phrase nameOf(const Stroke& stroke) {
    static const Table kinds = readTable("stroke_kinds.tsv", "code");
    const auto kind =
        std::ranges::find(kinds, stroke.kind, [](const Row& row) { return row.character("code"); });
    if (kind == kinds.end())
        throw ContentError(QString("stroke_kinds.tsv has no code %1").arg(stroke.kind));
    return Phrase::fromRow(*kind, "name", "pinyin");
}

// Has three outcomes that radical() tells apart: null if no row lists the character, a row with an
// empty "radical" if the character is its own, and otherwise a row naming the part. A row that
// disagrees with radicalOf() fails. The pointer stays valid because the table is static.
const Row* radicalRowOf(QChar character) {
    static const Table radicals = readTable("radicals.tsv");
    const auto row =
        std::ranges::find_if(radicals, [&](const Row& row) { return row["characters"].contains(character); });
    if (row == radicals.end())
        return nullptr;
    const QString listed = (*row)["radical"].isEmpty() ? QString(character) : (*row)["radical"];
    if (listed != radicalOf(character))
        row->fail(QString("the radical of %1 is %2").arg(character).arg(radicalOf(character)));
    return &*row;
}

QList<Stroke> strokesNamedIn(const Row& row, const QList<Stroke>& all) {
    QList<Stroke> chosen;
    for (const QString& word : row.list("strokes")) {
        // Positive numbers count from the first stroke, negative ones from the last: of 8 strokes,
        // 1 is index 0 and -1 is index 7. toInt() gives 0 for a word that is no number, so that is
        // refused together with a real 0.
        const int number = word.toInt();
        if (number == 0 || std::abs(number) > all.size())
            row.fail(QString("there is no stroke %1").arg(word));
        chosen << all[number > 0 ? number - 1 : all.size() + number];
    }
    return chosen;
}

/// "一共十二画".
Phrase totalOf(int strokes) {
    // Works for 1 to 99. A lone 2 is 两, but 12 is 十二; 10 to 19 get no leading 一, and 20 drops its
    // zero to give 二十.
    const QString digits = "零一二三四五六七八九";
    QString number = strokes == 2 ? "两" : "";
    if (strokes >= 20)
        number += digits[strokes / 10];
    if (strokes >= 10)
        number += "十";
    if (strokes % 10 > 0 && strokes != 2)
        number += digits[strokes % 10];
    // The main reading of each digit is taken, in step with the characters of the number, because
    // Phrase::checked() compares the two.
    QStringList syllables;
    for (const QChar digit : number)
        syllables << readingsOf(digit).first();
    return Phrase::checked("一共" + number + "画。", "yī gòng " + syllables.join(' ') + " huà");
}

} // namespace

// Keeps references to the board and the character, so both must outlive this object. The first
// reading is the one taught in the scenes, and the list must not be empty. The picture is added to
// the board once, here, and the scenes refer to it through _image.
CharacterScenes::CharacterScenes(Storyboard& board, const Character& character)
    : _board(board), _character(character), _syllable(Syllable::parse(character.readings.first())),
      _strokes(strokesOf(character.character)), _image(board.addImage(smallPicture(character.picture))) {}

void CharacterScenes::play(const QString& scene) {
    using Self = CharacterScenes;
    static const QHash<QString, void (Self::*)()> scenes{
        {"meet", &Self::meet},         {"picture", &Self::picture}, {"change", &Self::change},
        {"tone", &Self::tone},         {"blend", &Self::blend},     {"radical", &Self::radical},
        {"write", &Self::write},       {"count", &Self::count},     {"word", &Self::word},
        {"sentence", &Self::sentence}, {"find", &Self::find},       {"repeat word", &Self::repeatWord},
        {"repeat", &Self::repeat},     {"recap", &Self::recap},
    };
    // An unknown name would yield a null member pointer from the hash, so it has to be caught
    // before the call.
    if (!scenes.contains(scene))
        throw ContentError(QString("there is no scene \"%1\"").arg(scene));
    (this->*scenes[scene])();
}

void CharacterScenes::meet() {
    _board.pose(Pose::Waves);
    _board.show(character(kLeft, "character-pops"));
    _board.narrate(narration("meet"));
    _board.pose(Pose::Points);
    _board.show(pinyin(kRight, "tile-pops"));
    // Said once plainly, and then again with the glow on the tile.
    saySyllable();
    sayAndLight(kRight);
}

void CharacterScenes::picture() {
    _board.pose(Pose::Points);
    _board.show(illustration(kMiddle, "picture-drops"));
    _board.narrate(narration("picture"));
    _board.narrate(_character.word);
    _board.wait(kLookMs);
}

void CharacterScenes::change() {
    constexpr int kChangeMs = 1400;
    const int start = _board.now();
    _board.pose(Pose::Waves);
    // The third entry of the narration is the moment of the spell. The picture stands from the
    // start of the speech until that frame, and the change begins right there, although the board
    // has moved on to the end of the speech by now. The narration must therefore keep at least
    // three entries.
    const int spell = _board.narrate(narration("change")).at(2);
    _board.show(illustration(kMiddle), {start, spell});
    _board.show(prop("picture-becomes", kMiddle, {{"image", _image}, {"hz", _character.character}}), {spell});
    _board.show(stageProp("sparks", kMiddle));
    _board.chime(Chime::Magic);
    _board.wait(kChangeMs - kLookMs);
    _board.pose(Pose::Points);
    saySyllable();
}

void CharacterScenes::tone() {
    // The tone number selects both the drawing and the narration: "mǎ" asks for "tone-3" and "tone
    // 3", and a neutral syllable for those with 0.
    const Prop shape = prop(QString("tone-%1").arg(_syllable.tone), kLowerRight - QPointF(0, 20));
    _board.pose(Pose::Listens);
    _board.show(character(kLeft));
    _board.show(pinyin(kUpperRight));
    _board.show(shape);
    _board.narrate(narration(QString("tone %1").arg(_syllable.tone)));
    // Drawn once more, in time with the voice.
    _board.show(shape);
    sayAndLight(kUpperRight);
}

void CharacterScenes::blend() {
    constexpr int kGap = 44;
    constexpr int kJoinFrames = 8;
    const QPointF top = kMiddle - QPointF(0, 130);
    const QPointF bottom = kMiddle + QPointF(110, 110);
    Prop small = character(bottom - QPointF(330, 0));
    small.scale = 0.55;
    _board.show(small);
    _board.pose(Pose::Points);

    const QString initial = _syllable.initial();
    // Nothing to blend here: "er" has no initial, and "yuan" is learnt whole although initial()
    // finds a "y" in it. Such a syllable is shown and said in one piece.
    if (initial.isEmpty() || kWholeSyllables.contains(_syllable.letters)) {
        _board.show(pinyin(bottom, "tile-pops"));
        _board.narrate(narration(initial.isEmpty() ? "no initial" : "whole syllable"));
        return sayAndLight(bottom);
    }

    const QString medial = _syllable.medial();
    // The tone mark goes on the last part: "guāng" gives "g", "u" and "āng". Without a medial the
    // empty string is removed, so two parts are left, as "b" and "ā" for "bā".
    QStringList parts{initial, medial,
                      Syllable{_syllable.final().mid(medial.size()), _syllable.tone}.marked()};
    parts.removeAll(QString());
    const auto colourOf = [&](qsizetype i) {
        return i == 0 ? "brick" : i + 1 < parts.size() ? "plum" : "pine";
    };
    // Finds the left edge of a centred row. Tiles of 130 and 180 with a gap of 44 take up 354, and
    // x comes out at 22 - (174 + 224) / 2 = -177 from the middle.
    double x = top.x() + kGap / 2.0;
    for (const QString& part : parts)
        x -= (tileWidth(part) + kGap) / 2.0;
    QList<QPointF> places;
    for (const QString& part : parts) {
        places << QPointF(x + tileWidth(part) / 2.0, top.y());
        _board.show(tile("tile-pops", part, places.last(), colourOf(places.size() - 1)));
        x += tileWidth(part) + kGap;
    }
    _board.narrate(narration("blend"));

    // The last entry is dropped because sayAndLight() says the whole syllable once the tiles have
    // met. What is left must match the parts one for one: the glow of the last part ends at
    // frames[i + 1], which is the closing frame.
    Script script = blendOf(_syllable, FinalO::Pure);
    script.removeLast();
    const QList<int> frames = _board.say(script, Fidelity::Full);
    const int joined = frames.last() + kJoinFrames;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        _board.show(glowAround(parts[i], places[i]), {frames[i], frames[i + 1]});
        _board.glide(tile("tile", parts[i], {}, colourOf(i)), {{frames.last(), places[i]}, {joined, bottom}});
    }
    // The glides are laid out ahead of the present frame, so the board has to catch up before the
    // joined pinyin and the sparks appear.
    _board.waitUntil(joined);
    _board.show(pinyin(bottom));
    _board.show(stageProp("sparks", bottom, {{"reach", 150}}));
    sayAndLight(bottom);
}

void CharacterScenes::radical() {
    const Row* row = radicalRowOf(_character.character);
    // A character that is its own radical uses all its strokes, one with another radical the
    // strokes its row lists, and one without a row falls back on its first stroke.
    const bool isOwn = row && (*row)["radical"].isEmpty();
    const QList<Stroke> part = isOwn ? _strokes : row ? strokesNamedIn(*row, _strokes) : _strokes.first(1);
    _board.pose(Pose::Points);
    _board.show(prop("square", kLeft));
    _board.show(inked(_strokes, "ink"));
    _board.show(prop("strokes-blink", kStrokeCorner, {{"outline", outlineOf(part)}}, kStrokeScale));

    // The part stands alone beside the character, whatever corner of it it came from.
    constexpr double kAloneScale = 0.5;
    QRect extent;
    for (const Stroke& stroke : part)
        extent |= stroke.outline.boundingRect();
    const QPointF centre = isOwn ? kRight : kUpperRight;
    // Moves the middle of the part, not of the whole square, to the chosen place. For a part
    // centred on (400, 300), the corner lies 200 left of it and 150 above.
    _board.show(inked(part, "coral", centre - QPointF(extent.center()) * kAloneScale, kAloneScale));

    _board.narrate(narration(isOwn ? "own radical" : row ? "radical" : "first stroke"));
    // For its own radical the narration suffices, and the part stands at kRight since no name
    // needs the room below. Otherwise the name comes from the row, or from the kind of the first
    // stroke.
    if (!isOwn) {
        const Phrase phrase = row ? Phrase::fromRow(*row, "name", "pinyin") : nameOf(part.first());
        _board.show(prop("name", kLowerRight, {{"text", phrase.text}, {"pinyin", phrase.pinyin()}}));
        _board.say(speechOf(phrase));
    }
    _board.wait(kLookMs);
}

void CharacterScenes::write() {
    constexpr int kFewestFrames = 8;
    constexpr int kMostFrames = 20;
    showGhost();
    _board.narrate(narration("write"));
    for (qsizetype i = 0; i < _strokes.size(); ++i) {
        const Stroke& stroke = _strokes[i];
        const Phrase phrase = nameOf(stroke);
        const int start = _board.now();
        // Two frames for three points of the median, within limits: 9 points would give 6 and get
        // 8, 24 give 16, and 40 would give 26 and get 20.
        const int frames = std::clamp(int(stroke.median.size()) * 2 / 3, kFewestFrames, kMostFrames);
        _board.say(speechOf(phrase));
        _board.waitUntil(start + frames);
        // Taken after both the spoken name and the wait, so the number and the name stay up until
        // the slower of voice and brush is done.
        const Storyboard::Span writing{start, _board.now()};

        const QVariantMap shape{
            {"outline", outlineOf({stroke})}, {"median", pathOf(stroke.median)}, {"frames", frames}};
        _board.show(prop("stroke-is-written", kStrokeCorner, shape, kStrokeScale), writing);
        _board.show(inked({stroke}, "ink"));
        _board.show(prop("number", kUpperRight, {{"number", i + 1}}), writing);
        _board.show(prop("name", kLowerRight, {{"text", phrase.text}, {"pinyin", phrase.pinyin()}}), writing);
        // Starts at the same frame and lasts as many frames as the "stroke-is-written" prop, so
        // that the brush's tip keeps up with the ink.
        _board.glide(stageProp("brush", {}), brushWay(stroke, start, frames));
    }
    _board.show(pinyin(kRight, "tile-pops"));
    saySyllable();
}

void CharacterScenes::count() {
    constexpr int kLongestBeatMs = 500;
    constexpr int kLongestCountMs = 3600;
    showGhost();
    _board.narrate(narration("count"));
    for (qsizetype i = 0; i < _strokes.size(); ++i) {
        const int start = _board.now();
        // Up to 7 strokes get the full 500 ms; beyond that the beats shrink to keep the count
        // within 3.6 seconds, so 12 strokes get 300 ms each.
        _board.wait(std::min(kLongestBeatMs, kLongestCountMs / int(_strokes.size())));
        _board.show(inked({_strokes[i]}, "coral"), {start, _board.now()});
        _board.show(inked({_strokes[i]}, "ink"));
        // Each number gives way to the next at the end of its beat. The last one gets no end
        // frame, so that the total can be seen while it is spoken.
        _board.show(prop("number", kRight, {{"number", i + 1}}, 1.5),
                    {start, i + 1 < _strokes.size() ? _board.now() : 0});
    }
    _board.narrate(totalOf(int(_strokes.size())));
}

void CharacterScenes::word() {
    _board.pose(Pose::Points);
    _board.show(illustration(kLeft, "picture-drops"));
    const QList<Prop> lit = layOut(_character.word, kRight, 2);
    _board.narrate(narration("word"));
    read(_character.word, lit);
    _board.wait(kLookMs);
}

void CharacterScenes::repeatWord() {
    const QList<Prop> lit = layOut(_character.word, kMiddle - QPointF(60, 0), 2.6);
    _board.narrate(narration("repeat"));
    read(_character.word, lit);
    letClassSpeak(kRight + QPointF(110, 0), 1400);
}

void CharacterScenes::sentence() {
    constexpr double kLargest = 1.3;
    constexpr double kCellWidth = 100;
    Prop small = illustration(kMiddle - QPointF(0, 120));
    small.scale = 0.6;
    _board.pose(Pose::Points);
    _board.show(small);
    // The scale at which the sentence just fills the board's width, punctuation included, since
    // that takes up cells too. kCellWidth must equal the one in layOut(), or long sentences would
    // run over the edge.
    const double fitting = Storyboard::kBoard.width() / kCellWidth / double(_character.sentence.text.size());
    const QList<Prop> lit =
        layOut(_character.sentence, kMiddle + QPointF(0, 130), std::min(kLargest, fitting));
    _board.narrate(narration("sentence"));
    read(_character.sentence, lit);
    _board.wait(kLookMs);
}

void CharacterScenes::find() {
    constexpr int kPitch = 218;
    constexpr int kTurnFrames = 4;
    constexpr int kThinkMs = 1300;
    QString choices = _character.distractors;
    // The place of the answer follows from the id, so it varies between characters but is the same
    // in every run. With 3 distractors and id 10 it is 10 % 4 = 2, the third place.
    const qsizetype answer = _character.id % (choices.size() + 1);
    choices.insert(answer, _character.character);
    const auto placeOf = [&](qsizetype i) {
        // Centres the row: four choices stand at -327, -109, 109 and 327 from the middle.
        return kMiddle + QPointF((double(i) - double(choices.size() - 1) / 2) * kPitch, 0);
    };

    const int start = _board.now();
    _board.pose(Pose::Listens);
    saySyllable();
    _board.narrate(narration("find"));
    _board.wait(kThinkMs);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        // Shown after the question, because the wrong choices end at the present frame, yet they
        // turn up from the scene's start, four frames apart. The answer gets no end frame and
        // stays for its jump.
        _board.show(prop("choice-turns-up", placeOf(i), {{"hz", choices[i]}}),
                    {start + int(i) * kTurnFrames, i == answer ? _board.now() : 0});
    }
    _board.show(prop("choice-jumps", placeOf(answer), {{"hz", _character.character}}));
    _board.show(stageProp("sparks", placeOf(answer), {{"reach", 170}}));
    _board.pose(Pose::Cheers);
    _board.chime(Chime::Success);
    _board.wait(2 * kLookMs);
}

void CharacterScenes::repeat() {
    _board.show(character(kLeft));
    _board.show(pinyin(kUpperRight));
    _board.narrate(narration("repeat"));
    for (int round = 0; round < 2; ++round) {
        _board.pose(Pose::Points);
        sayAndLight(kUpperRight);
        letClassSpeak(kLowerRight, 1000);
    }
}

void CharacterScenes::recap() {
    constexpr int kStarFrames = 5;
    constexpr double kSmall = 0.66;
    const QPointF picturePlace = kMiddle - QPointF(306, 0);
    // The loop takes copies, so the scale can be changed before they are shown.
    for (Prop card :
         {illustration(picturePlace), character(picturePlace + QPointF(276, 0), "character-pops")}) {
        card.scale = kSmall;
        _board.show(card);
    }
    const QList<Prop> lit = layOut(_character.word, kRight + QPointF(56, 0), 1.5);
    _board.pose(Pose::Points);
    saySyllable();
    read(_character.word, lit);

    _board.pose(Pose::Cheers);
    // The stars are set 5 frames apart from the present frame on, without moving the board, so
    // they pop while the praise is spoken.
    for (const int star : {0, 1, 2})
        _board.show(stageProp("star-pops", kMiddle + QPointF(130 * (star - 1), -190)),
                    {_board.now() + star * kStarFrames});
    _board.narrate(narration("praise"));
    _board.chime(Chime::Success);
    _board.wait(2 * kLookMs);
}

Prop CharacterScenes::character(QPointF at, const QString& symbol) const {
    return prop(symbol, at, {{"hz", _character.character}});
}

Prop CharacterScenes::illustration(QPointF at, const QString& symbol) const {
    return prop(symbol, at, {{"image", _image}});
}

Prop CharacterScenes::pinyin(QPointF at, const QString& symbol) const {
    return tile(symbol, _syllable.marked(), at);
}

// The pale strokes lie at the same corner and scale as the ones that write() and count() add
// later, which therefore cover them exactly.
void CharacterScenes::showGhost() {
    _board.pose(Pose::Points);
    _board.show(prop("square", kLeft));
    _board.show(inked(_strokes, "#E6DED2"));
}

QList<int> CharacterScenes::saySyllable() {
    return _board.say(citationOf(_syllable), Fidelity::Full);
}

// The glow can be shown only after speaking, when its frames are known. The place must be that of
// a pinyin tile already on the board.
void CharacterScenes::sayAndLight(QPointF pinyinAt) {
    const QList<int> frames = saySyllable();
    _board.show(glowAround(_syllable.marked(), pinyinAt), {frames.first(), frames.last()});
}

QList<Prop> CharacterScenes::layOut(const Phrase& phrase, QPointF centre, double scale) {
    constexpr double kCellWidth = 100;
    QList<Prop> lit;
    // Cells are placed by their centres, so the first lies half of n - 1 steps to the left: two
    // characters at scale 2 stand 100 to either side.
    QPointF at = centre - QPointF(double(phrase.text.size() - 1) * kCellWidth * scale / 2, 0);
    for (const QChar hz : phrase.text) {
        Prop cell =
            prop("cell", at, {{"hz", hz}, {"ink", hz == _character.character ? "brick" : "ink"}}, scale);
        if (isHan(hz))
            cell.with["pinyin"] = phrase.syllables[lit.size()];
        _board.show(cell);
        // Set after the plain cell has been shown, so that just the returned one, which read()
        // lays over it, has the bright ground.
        cell.with["ground"] = "#FFE38F";
        if (isHan(hz))
            lit << cell;
        at.rx() += kCellWidth * scale;
    }
    return lit;
}

// The cells must come from layOut() for the same phrase, as cell i is lit from the start of
// syllable i to the start of the next. The last one uses the closing frame.
void CharacterScenes::read(const Phrase& phrase, const QList<Prop>& lit) {
    const QList<int> frames = _board.say(speechOf(phrase));
    for (qsizetype i = 0; i < lit.size(); ++i)
        _board.show(lit[i], {frames[i], frames[i + 1]});
}

// Waits first, because the sign's span ends where the pause does.
void CharacterScenes::letClassSpeak(QPointF at, int milliseconds) {
    const int start = _board.now();
    _board.pose(Pose::Listens);
    _board.wait(milliseconds);
    _board.show(stageProp("your-turn", at), {start, _board.now()});
}

} // namespace content
