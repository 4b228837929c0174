// The study pages of the initials, finals and whole syllables: their rows, sounds and rhymes.
#include "sound/Voice.h"
#include "steps/Steps.h"

namespace content {
namespace {

QString fileNameOf(const QString& pinyin) {
    return Syllable{pinyin}.digitForm();
}

Script withGlidingO(Script script) {
    for (Utterance& utterance : script)
        utterance.letters = utterance.letters == "o" ? "wo" : utterance.letters;
    return script;
}

// Returns the names of each letter's stroke sounds: "i1" and "i2" for "i".
QHash<QChar, QStringList> makeLetterStrokeSounds(Output& output) {
    QHash<QChar, QStringList> names;
    for (const Row& row : readTable("letters.tsv")) {
        QStringList& strokes = names[row.character("letter")];
        strokes << fileNameOf(row["letter"]) + QString::number(strokes.size() + 1);
        output.app("data/sound/pybh/" + strokes.last() + ".mp3",
                   row.blame([&] { return spokenMp3(row["stroke"], row["pinyin"]); }));
    }
    return names;
}

void addPage(Build& build, const Row& row, const QHash<QChar, QStringList>& letterStrokes) {
    const QString pinyin = row["pinyin"];
    const QString name = fileNameOf(pinyin);
    const int number = row.choice("pinyin", kInitials + kFinals) + 1;
    const Phrase description = Phrase::fromRow(row, "description", "description_pinyin");
    checkFontHas(row["pronunciation"]);
    build.lexicon.insert("pyinfo", {number, pinyin, description.text, name + ".swf", name,
                                    row.required("pronunciation"), number, name, name, name});

    QStringList strokes;
    for (const QChar letter : pinyin) {
        if (!letterStrokes.contains(letter))
            row.fail(QString("content/letters.tsv lacks \"%1\"").arg(letter));
        strokes += letterStrokes[letter];
    }
    build.lexicon.insert("pybh", {pinyin, strokes.join('|')});

    const Script sound = teachingSoundOf(pinyin);
    const Script spoken = speechOf(description);
    build.output.app("data/sound/py/" + name + ".mp3", spokenMp3(sound));
    build.output.app("data/sound/py_des/" + name + ".mp3", spokenMp3(spoken));
    // The pronunciation setting chooses between these.
    if (pinyin == "o") {
        build.output.app("data/sound/soundpy/ym2.mp3", spokenMp3(sound));
        build.output.app("data/sound/soundpy/ym2_2.mp3", spokenMp3(withGlidingO(sound)));
        build.output.app("data/sound/py_des/o_2.mp3", spokenMp3(spoken));
        build.output.app("data/sound/py_des/o_1.mp3", spokenMp3(withGlidingO(spoken)));
    }
}

// The read-along of a rhyme lists its characters once each, those with the sound being learnt first.
void addRhyme(Build& build, const Row& row) {
    const QString pinyin = row["pinyin"];
    const MediaItem& rhyme = build.tables.mediaItem(row.required("rhyme"));
    if (rhyme.mediaClass != MediaClass::Rhyme || rhyme.form == MediaForm::TextOnly)
        row.fail(QString("\"%1\" is not a rhyme with sound").arg(rhyme.title.text));

    const Phrase body = rhyme.body();
    const QString characters = hanOf(body.text);
    QStringList withSound;
    QStringList others;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const Syllable syllable = Syllable::parse(body.syllables[i]);
        const QStringList parts{syllable.letters, syllable.initial(),
                                syllable.final().mid(syllable.medial().size())};
        (parts.contains(pinyin) ? withSound : others) << characters[i] + (',' + body.syllables[i]);
    }
    if (withSound.isEmpty())
        row.fail(QString("the rhyme has no character with \"%1\"").arg(pinyin));
    QStringList pairs = withSound + others;
    pairs.removeDuplicates();
    build.lexicon.insert("pyty", {pinyin, rhyme.title.text});
    build.lexicon.insert("pyty_bd", {pinyin, pairs.join('|')});
}

} // namespace

void makePinyinPages(Build& build) {
    const QHash<QChar, QStringList> letterStrokes = makeLetterStrokeSounds(build.output);
    for (const Row& row : build.tables.pinyin) {
        row.blame([&] {
            if (!kWholeSyllables.contains(row["pinyin"]))
                addPage(build, row, letterStrokes);
            addRhyme(build, row);
        });
    }
    for (qsizetype i = 0; i < kWholeSyllables.size(); ++i)
        build.output.app(QString("data/sound/soundpy/zd%1.mp3").arg(i + 1),
                         spokenMp3(teachingSoundOf(kWholeSyllables[i])));
}

} // namespace content
