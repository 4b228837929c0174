// One card for each syllable and tone, with its parts and an example word; the archive of blend sounds,
// word sounds and word pictures; and the index of those pictures.
#include "base/Parallel.h"
#include "language/Dictionary.h"
#include "pictures/Illustration.h"
#include "sound/Voice.h"
#include "steps/Steps.h"

namespace content {
namespace {

enum CardType { TwoParts, WholeSyllable, FinalAlone, ThreeParts };

// The blending study offers only the rows below this id as combinations.
constexpr int kFirstUnblendedId = 1597;
constexpr QSize kPictureSize(720, 405);

CardType typeOf(const Syllable& syllable) {
    if (kWholeSyllables.contains(syllable.letters))
        return WholeSyllable;
    if (syllable.initial().isEmpty())
        return FinalAlone;
    return syllable.medial().isEmpty() ? TwoParts : ThreeParts;
}

bool isCombination(const Syllable& syllable) {
    // The neutral tone has no card, so "me" would be offered with nothing to show.
    if (syllable.tone == kNeutralTone)
        return false;
    // No initial goes with "er": without a row of its own its study would be empty.
    return typeOf(syllable) == TwoParts || typeOf(syllable) == ThreeParts || syllable.letters == "er";
}

// Those of the dictionary, and the neutral tones that the texts use besides.
QList<Syllable> cardSyllables(const Tables& tables) {
    QList<Syllable> syllables = dictionarySyllables();
    for (const MediaItem& item : tables.media) {
        for (const MediaLine& line : item.performance()) {
            for (const QString& text : line.phrase.syllables) {
                if (const Syllable syllable = Syllable::parse(text); !syllables.contains(syllable))
                    syllables << syllable;
            }
        }
    }
    return syllables;
}

QString pictureName(const Word& word) {
    return QString(word.picture).replace('+', '_').replace('*', "_x");
}

class ToneCards {
public:
    explicit ToneCards(Build& build) : _build(build) {
        for (const Word& word : build.tables.words) {
            for (qsizetype i = 0; i < word.phrase.syllables.size(); ++i) {
                // 一 and 不 are written with the tone they change to, which is no example of that tone.
                const QString& syllable = word.phrase.syllables[i];
                const bool changed = i < word.phrase.text.size() &&
                                     QStringView(u"一不").contains(word.phrase.text.at(i)) &&
                                     !QStringList{"yī", "bù"}.contains(syllable);
                if (!changed)
                    _examples.try_emplace(syllable, &word);
            }
        }
    }

    void add(const Syllable& syllable) {
        const QString medial = syllable.medial();
        const QString rest = syllable.final().mid(medial.size());
        const QString blend = addSound("pd_" + syllable.digitForm(), blendOf(syllable, FinalO::Gliding));
        // Only the first pronunciation mode blends "o" as in "wō".
        const QString pureBlend =
            rest == "o" ? addSound("pd1_" + syllable.digitForm(), blendOf(syllable, FinalO::Pure))
                        : QString();
        const Word word = _examples.contains(syllable.marked()) ? *_examples[syllable.marked()] : Word();
        QStringList parts{syllable.initial(), medial, rest};
        parts.removeAll(QString());
        _withWord += word.phrase.text.isEmpty() ? 0 : 1;
        _withPicture += word.picture.isEmpty() ? 0 : 1;

        _build.lexicon.insert("pyextra",
                              {nextId(syllable), syllable.initial(), syllable.final(),
                               medial.isEmpty() ? rest : medial, medial.isEmpty() ? QString() : rest,
                               syllable.tone, syllable.marked(), int(typeOf(syllable)), word.phrase.text,
                               word.phrase.syllables.join('|'), blend, pureBlend, pureBlend, parts.join('|'),
                               addWordSound(word.phrase), pictureName(word)});
    }

    /// How many cards show a picture of their word, of those that have a word.
    QString pictureShare() const {
        return QString("%1 of %2 tone cards with a word show a picture of it (%3 %)")
            .arg(_withPicture)
            .arg(_withWord)
            .arg(_withWord == 0 ? 0 : 100 * _withPicture / _withWord);
    }

    FileSet sounds() const {
        const QStringList names = _scripts.keys();
        const QByteArrayList files =
            mapped(_scripts.values(), [](const Script& script) { return spokenMp3(script); });
        FileSet entries;
        for (qsizetype i = 0; i < names.size(); ++i)
            entries["pypdsnd/" + names[i] + ".mp3"] = files[i];
        return entries;
    }

private:
    int nextId(const Syllable& syllable) {
        if (_nextCombination == kFirstUnblendedId)
            throw ContentError("there are more combinations than the blending study can list");
        return isCombination(syllable) ? _nextCombination++ : _nextOther++;
    }

    QString addSound(const QString& name, const Script& script) {
        _scripts[name] = script;
        return name;
    }

    QString addWordSound(const Phrase& word) {
        QString name = "ci";
        for (const QString& syllable : word.syllables)
            name += '_' + Syllable::parse(syllable).digitForm();
        return word.text.isEmpty() ? QString() : addSound(name, speechOf(word));
    }

    Build& _build;
    std::map<QString, const Word*> _examples;
    QMap<QString, Script> _scripts;
    int _nextCombination = 1;
    int _nextOther = kFirstUnblendedId;
    int _withWord = 0;
    int _withPicture = 0;
};

FileSet makeWordPictures(Build& build) {
    QList<Word> words = build.tables.words;
    words.removeIf([](const Word& word) { return word.picture.isEmpty(); });
    const QByteArrayList files = mapped(words, [](const Word& word) {
        return word.row.blame([&] { return illustrationJpeg(word.picture, kPictureSize); });
    });

    Database index("CREATE TABLE cy_img (tag TEXT, image TEXT);");
    FileSet entries;
    for (qsizetype i = 0; i < words.size(); ++i) {
        index.insert("cy_img", {words[i].phrase.text, pictureName(words[i])});
        entries["pyimage/" + pictureName(words[i]) + ".jpg"] = files[i];
    }
    build.output.dataFile(DataFile::WordPictures, index.bytes());
    return entries;
}

} // namespace

void makeToneCards(Build& build) {
    ToneCards cards(build);
    for (const Syllable& syllable : cardSyllables(build.tables))
        cards.add(syllable);
    std::printf("%s\n", qPrintable(cards.pictureShare()));
    FileSet archive = cards.sounds();
    archive.insert(makeWordPictures(build));
    build.output.dataFile(DataFile::PinyinArchive, zipped(archive));
}

} // namespace content
