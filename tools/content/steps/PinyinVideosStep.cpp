// The teaching videos: one for each initial and final, and four for the groups of whole syllables, with the
// times and titles of their segments.
#include "base/Parallel.h"
#include "movies/Letters.h"
#include "movies/PinyinPictures.h"
#include "steps/Steps.h"

namespace content {
namespace {

using Pose = Storyboard::Pose;

constexpr QPointF kCentre = Storyboard::kBoard.center();
constexpr double kPictureScale = 1.15;
/// A segment's time point lies this far into it: its title has settled, and nothing has been said yet.
constexpr int kSettledMs = 400;
// This must stay longer than kSettledMs, since it is the silence at the start of a segment in
// which the time point has to fall: 400 ms lies before the first word at 600 ms.
constexpr int kFirstWordMs = 600;
constexpr int kEchoMs = 1400;
/// The player stops short of a video's end.
constexpr int kTailMs = 1500;

// A name is both the file name and the list of what the video teaches; subjectOf cuts off the
// suffix and videoOf splits the rest at the commas. The last two teach the same syllables.
const QStringList kGroupVideos{"zhi,chi,shi,ri,zi,ci,si", "yi,wu,yu", "ye,yue,yun", "yin,yuan,ying_1",
                               "yin,yuan,ying_2"};

struct Video {
    QByteArray file;
    QList<int> timePoints;
    QStringList titles;
};

// Builds one video on one running board. Call teach for each pinyin in the order it should appear,
// then finish once: it adds the ending and compiles the board.
class Lesson {
public:
    Lesson(const QString& place, FinalO finalO) : _board(place), _finalO(finalO) {}

    // An initial gets four segments, anything else a fifth for the tones. A group of three whole
    // syllables therefore has 15 segments, with as many titles.
    void teach(const Row& row) {
        const QString pinyin = row["pinyin"];
        meet(row, kInitials.contains(pinyin) ? "initial"
                  : kFinals.contains(pinyin) ? "final"
                                             : "whole syllable");
        pronounce(row);
        remember(row);
        write(pinyin);
        if (!kInitials.contains(pinyin))
            readTones(pinyin);
    }

    // The praise opens no segment, so it has neither a title nor a time point and belongs to the
    // last segment.
    Video finish() {
        _board.pose(Pose::Cheers);
        _board.show({"stage.svg#sparks", kCentre, {{"reach", 300}}});
        _board.chime(Storyboard::Chime::Success);
        _board.narrate(narration("praise"));
        QList<int> points = _board.timePoints();
        // A segment that begins at 12000 ms gets the time point 12400.
        for (int& point : points)
            point += kSettledMs;
        _board.wait(kTailMs);
        return {_board.compile(), points, _titles};
    }

private:
    // Segments are opened here alone, which keeps the titles in step with the segments of the
    // board.
    void begin(const QString& title, const QList<Prop>& props) {
        _titles << title;
        _board.beginSegment(title);
        for (const Prop& prop : props)
            _board.show(prop);
        _board.wait(kFirstWordMs);
        _board.pose(Pose::Points);
    }

    // Only what passes through here follows the lesson's choice of final "o". Lines given straight
    // to narrate keep their usual reading, so anything that contains the taught sound belongs
    // here.
    void say(const Script& script) { _board.say(withFinalO(script, _finalO), Fidelity::Full); }

    void haveRepeated(const QString& pinyin) {
        constexpr QPointF kMicrophone(1170, 110);
        _board.narrate(narration("repeat"));
        for (int turn = 0; turn < 2; ++turn) {
            _board.pose(Pose::Points);
            say(teachingSoundOf(pinyin));
            _board.pose(Pose::Listens);
            // The sign is placed afterwards, over the stretch just waited, so its start has to be
            // read before the wait. It thus covers exactly the pause for the echo, in both turns.
            const int start = _board.now();
            _board.wait(kEchoMs);
            _board.show({"stage.svg#your-turn", kMicrophone, {}, 0.7}, {start, _board.now()});
        }
    }

    void meet(const Row& row, const QString& line) {
        begin("认一认", examplePicture(row, kCentre, kPictureScale));
        _board.narrate(narration(line));
        say(teachingSoundOf(row["pinyin"]));
        _board.narrate(Phrase::fromRow(row, "word", "word_pinyin"));
        haveRepeated(row["pinyin"]);
    }

    void pronounce(const Row& row) {
        begin("学发音",
              {{"pinyin.svg#mouth", kCentre, {{"image", _board.addImage(mouthPicture(row))}}, 1.1}});
        _board.narrate(narration("mouth"));
        // A caption has room for one clause.
        Phrase rest = Phrase::fromRow(row, "pronunciation", "pronunciation_pinyin");
        // The syllables carry no punctuation, so each clause takes as many from the front as it
        // has characters, and these are removed before the next. Clauses of 4 and 6 characters
        // take syllables 1 to 4 and then 5 to 10 of ten.
        for (const QString& clause : rest.text.split(u'，')) {
            const qsizetype length = hanOf(clause).size();
            _board.narrate({clause, rest.syllables.first(length)});
            rest.syllables.remove(0, length);
        }
        haveRepeated(row["pinyin"]);
    }

    void remember(const Row& row) {
        const Phrase description = Phrase::fromRow(row, "description", "description_pinyin");
        // The picture sits 36 higher than in the first segment, which leaves room for the
        // description below it.
        begin("记一记", imaginationPicture(row, kCentre - QPointF(0, 36), kPictureScale));
        _board.narrate(narration("likeness"));
        _board.chime(Storyboard::Chime::Magic);
        _board.wait(kEchoMs);
        // The words are shown before they are spoken, so that they can be read along.
        _board.show({"pinyin.svg#words", kCentre + QPointF(0, 226), {{"text", description.text}}});
        say(speechOf(description));
    }

    void write(const QString& pinyin) {
        constexpr int kGridWidth = 820;
        const Writing writing = Writing::of(pinyin);
        const QPointF origin = kCentre - QPointF(0, 60);
        // The pale guide of the whole writing is there from the start, and the strokes are drawn
        // over it one by one.
        begin("写一写", QList<Prop>{{"pinyin.svg#lines", origin, {{"w", kGridWidth}}}} +
                            writing.props("guide", origin, 1));
        _board.narrate(narration("write"));
        const QList<Prop> finished = writing.props("ink", origin, 1);
        // Prop i must be the finished form of stroke i, so props has to return one entry per
        // stroke, in writing order.
        for (qsizetype i = 0; i < finished.size(); ++i) {
            const PenStroke& stroke = writing.strokes[i];
            // Moments on the board are counted in frames, while wait takes milliseconds. The end
            // is fixed before the stroke's name is spoken, since speech moves the board's time on.
            const int end = _board.now() + stroke.frames();
            _board.show(finished[i], {end});
            // The growing stroke goes at the very moment the finished one appears, so the ink
            // neither vanishes nor stands twice.
            _board.show({"pinyin.svg#stroke-grows",
                         finished[i].at,
                         {{"d", stroke.path}, {"frames", stroke.frames()}}},
                        {0, end});
            // The way is measured from the left edge of the writing, but origin is its centre. For
            // a writing 200 wide, the points therefore move to 100 left of origin, where the ink
            // lies.
            QList<Storyboard::Waypoint> way = stroke.way(_board.now());
            for (Storyboard::Waypoint& point : way)
                point.at += origin - QPointF(writing.width / 2, 0);
            _board.glide({"pinyin.svg#pencil"}, way);
            _board.narrate(stroke.name);
            // The next stroke waits until a third of a second after this one ends, even if its
            // name was spoken sooner.
            _board.waitUntil(end + Storyboard::kFrameRate / 3);
        }
        say(teachingSoundOf(pinyin));
    }

    void readTones(const QString& pinyin) {
        constexpr int kTones = 4;
        constexpr int kTileWidth = 300;
        // Odd tones stand left and even ones right, with 1 and 2 in the upper row: tone 3 lies 190
        // left of the centre and 100 below. Tile and glow both use this, so they coincide.
        const auto placeOf = [](int tone) {
            return kCentre + QPointF(tone % 2 == 1 ? -190 : 190, tone <= 2 ? -110 : 100);
        };
        QList<Prop> tiles;
        for (int tone = 1; tone <= kTones; ++tone)
            tiles.append({"stage.svg#tile",
                          placeOf(tone),
                          {{"text", Syllable{pinyin, tone}.marked()}, {"w", kTileWidth}}});
        begin("读四声", tiles);
        _board.narrate(narration("four tones"));
        for (int tone = 1; tone <= kTones; ++tone) {
            // Read before speaking, so that the glow lasts for the syllable and the 700 ms after
            // it.
            const int start = _board.now();
            say(teachingSoundOf(Syllable{pinyin, tone}.marked()));
            _board.wait(kEchoMs / 2);
            _board.show({"stage.svg#tile-glow", placeOf(tone), {{"w", kTileWidth}}}, {start, _board.now()});
        }
    }

    Storyboard _board;
    FinalO _finalO;
    QStringList _titles;
};

/// What a video's titles are listed under, and which pinyin it teaches.
QString subjectOf(const QString& videoName) {
    // "yin,yuan,ying_2" gives "yin,yuan,ying", the same as its sister, and a "v" in a file name
    // becomes "ü", as the table spells it.
    return videoName.section('_', 0, 0).replace('v', u'ü');
}

Video videoOf(const QString& name, const Table& table) {
    const QStringList taught = subjectOf(name).split(',');
    // The first pinyin taught decides the place for the whole video. Only "o_1" has the gliding
    // "o"; "o_2" and all others use the pure one.
    Lesson lesson(kInitials.contains(taught[0]) ? "bamboo-grove"
                  : kFinals.contains(taught[0]) ? "landscape"
                                                : "seaside",
                  name == "o_1" ? FinalO::Gliding : FinalO::Pure);
    for (const QString& pinyin : taught) {
        const auto row = std::ranges::find(table, pinyin, [](const Row& each) { return each["pinyin"]; });
        // A missing pinyin has no row to blame, so the message itself names the table.
        if (row == table.end())
            throw ContentError(QString("content/pinyin.tsv lacks \"%1\"").arg(pinyin));
        row->blame([&] { lesson.teach(*row); });
    }
    return lesson.finish();
}

} // namespace

void makePinyinVideos(Build& build) {
    // The two versions of "o" are listed here, and the loop below skips "o" so that no third video
    // is made.
    QStringList names = kGroupVideos + QStringList{"o_1", "o_2"};
    // The video says "o" only by itself, and there the first and the last pronunciation mode agree.
    build.lexicon.insert("pyvideo", {"o", "o_1", "o_2", "o_1"});
    for (const QString& pinyin : kInitials + kFinals) {
        if (pinyin != "o")
            names << fileNameOf(pinyin);
    }

    const auto videos =
        mapped(names, [&](const QString& name) { return videoOf(name, build.tables.pinyin); });
    // Video i belongs to name i. The lexicon is filled in this plain loop, after all the videos
    // are done, so its rows follow the order of the names.
    for (qsizetype i = 0; i < names.size(); ++i) {
        build.output.lessonFile("pydata/" + names[i] + ".bin",
                                Decrypt::encipher(build.cipher, videos[i].file), Delivery::OnDemand);
        build.lexicon.insert("pyvideo_data", {names[i], joined(videos[i].timePoints)});
        // The two versions of a video share their titles.
        for (const QString& title : names[i].endsWith("_2") ? QStringList() : videos[i].titles)
            build.lexicon.insert("pyvideo_pname", {subjectOf(names[i]), title});
    }
}

} // namespace content
