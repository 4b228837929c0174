// The study pages of the initials, finals and whole syllables: their rows, pictures, sounds and rhymes.
#include "movies/Letters.h"
#include "movies/PinyinPictures.h"
#include "sound/Voice.h"
#include "steps/Steps.h"

#include <QRegularExpression>

namespace content {
namespace {

/// Frame n of the study page's picture clips belongs to the n-th initial or final.
int frameOf(const Row& row) {
    // The choice counts from 0 and frames from 1, with the finals following the initials. Whole
    // syllables have no place in this list, so their rows must not come here.
    return row.choice("pinyin", kInitials + kFinals) + 1;
}

QString pictureClip(const Table& rows, const QString& name, int shownIn,
                    QList<Prop> (*pictureOf)(const Row&, QPointF, double)) {
    constexpr QPointF kCentre(400, 184);
    QString frames;
    for (const Row& row : rows)
        frames += QString(R"(<g data-show="%1">%2</g>)")
                      .arg(QString::number(frameOf(row)), markupOf(pictureOf(row, kCentre, 1)));
    // Passing all values to one arg call matters: chained calls would also replace any "%1" that
    // happens to stand in the inserted markup. The number of states is that of all initials and
    // finals, whatever rows the table has.
    return QString(R"(<g data-name="%1" data-show="%2" data-states="%3">%4</g>)")
        .arg(name, QString::number(shownIn), QString::number(kInitials.size() + kFinals.size()), frames);
}

QByteArray pageLayout(const Table& rows) {
    // The two pictures share one place inside the letter page: state 1 of "image" shows the
    // example and state 2 the imagined likeness.
    return compiled(
        QString(R"svg(
        <g data-name="letters" data-show="1">
          <use href="pinyin.svg#letter-page"/>
          <g data-name="image" data-states="2" data-box="0 0 800 372" transform="translate(170 136)">
            %1 %2 <use href="pinyin.svg#picture-trim"/>
          </g>
        </g>
        <use data-name="whole_syllable" data-show="2" href="pinyin.svg#whole-syllable-page"/>)svg")
            .arg(pictureClip(rows, "py", 1, examplePicture), pictureClip(rows, "img", 2, imaginationPicture)),
        kScreen, 2);
}

/// The "b b b" at the end of a description is not to be broken between two lines.
QString keptTogether(QString description) {
    // The letters are only looked at, not consumed, so the middle "b" of "b b b" can serve the
    // blanks on both sides. A pattern that consumed them would miss the second blank.
    static const QRegularExpression blankBetweenLetters(R"((?<=\p{Ll}) (?=\p{Ll}))");
    return description.replace(blankBetweenLetters, QChar(QChar::Nbsp));
}

void addPage(Build& build, const Row& row) {
    const QString pinyin = row["pinyin"];
    const QString name = fileNameOf(pinyin);
    const int number = frameOf(row);
    const Phrase description = Phrase::fromRow(row, "description", "description_pinyin");
    checkFontHas(row["pronunciation"]);
    // Only initials name a movie, as the finals have no writing movie of their own and are
    // composed from clips.
    build.lexicon.insert("pyinfo", {number, pinyin, keptTogether(description.text),
                                    kInitials.contains(pinyin) ? name + ".swf" : "", name,
                                    row.required("pronunciation"), number, name, name, name});
    build.output.app("data/py_image/" + name + ".png", mouthPicture(row));

    const Script sound = teachingSoundOf(pinyin);
    const Script spoken = speechOf(description);
    build.output.app("data/sound/py/" + name + ".mp3", spokenMp3(sound));
    build.output.app("data/sound/py_des/" + name + ".mp3", spokenMp3(spoken));
    // The pronunciation setting chooses between these.
    if (pinyin == "o") {
        // The numbering differs between the two folders: the suffix _2 marks the gliding "o" among
        // the sounds, but the unchanged one among the descriptions, where _1 glides. Making the
        // names alike would swap the readings.
        build.output.app("data/sound/soundpy/ym2.mp3", spokenMp3(sound));
        build.output.app("data/sound/soundpy/ym2_2.mp3", spokenMp3(withFinalO(sound, FinalO::Gliding)));
        build.output.app("data/sound/py_des/o_2.mp3", spokenMp3(spoken));
        build.output.app("data/sound/py_des/o_1.mp3", spokenMp3(withFinalO(spoken, FinalO::Gliding)));
    }
}

// The read-along of a rhyme lists its characters once each, those with the sound being learnt first.
void addRhyme(Build& build, const Row& row) {
    const QString pinyin = row["pinyin"];
    const MediaItem& rhyme = build.tables.mediaItem(row.required("rhyme"));
    // A text-only item is refused because makeMedia leaves it out, so the page would have nothing
    // to play.
    if (rhyme.mediaClass != MediaClass::Rhyme || rhyme.form == MediaForm::TextOnly)
        row.fail(QString("\"%1\" is not a rhyme with sound").arg(rhyme.title.text));

    const Phrase body = rhyme.body();
    const QString characters = hanOf(body.text);
    QStringList withSound;
    QStringList others;
    // Character i is read with syllable i, so the body needs a syllable for each character that
    // hanOf returns.
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const Syllable syllable = Syllable::parse(body.syllables[i]);
        // A character counts if the pinyin is its whole syllable, its initial, or its final
        // without the medial. With the final "uang" and the medial "u", "ang" remains, so the
        // character is listed first for "ang".
        const QStringList parts{syllable.letters, syllable.initial(),
                                syllable.final().mid(syllable.medial().size())};
        (parts.contains(pinyin) ? withSound : others) << characters[i] + (',' + body.syllables[i]);
    }
    if (withSound.isEmpty())
        row.fail(QString("the rhyme has no character with \"%1\"").arg(pinyin));
    QStringList pairs = withSound + others;
    // The first of equal pairs stays, which keeps the order made above. A pair includes its
    // reading, so a character read in two ways is listed twice.
    pairs.removeDuplicates();
    build.lexicon.insert("pyty", {pinyin, rhyme.title.text});
    build.lexicon.insert("pyty_bd", {pinyin, pairs.join('|')});
}

} // namespace

void makePinyinPages(Build& build) {
    // The copy without whole syllables serves the pages and the layout, which number their rows by
    // frameOf. The rhymes below use the full table.
    Table letters = build.tables.pinyin;
    letters.removeIf([](const Row& row) { return kWholeSyllables.contains(row["pinyin"]); });
    for (const Row& row : letters)
        row.blame([&] { addPage(build, row); });
    for (const Row& row : build.tables.pinyin)
        row.blame([&] { addRhyme(build, row); });
    build.output.app("data/swf_ui/py_scene.swf", pageLayout(letters));
    // The files are numbered zd1, zd2 and so on by position in kWholeSyllables, so reordering that
    // list gives the sounds other names.
    for (qsizetype i = 0; i < kWholeSyllables.size(); ++i)
        build.output.app(QString("data/sound/soundpy/zd%1.mp3").arg(i + 1),
                         spokenMp3(teachingSoundOf(kWholeSyllables[i])));
}

} // namespace content
