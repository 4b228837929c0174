// Every syllable in every tone, for the syllable archive and the server, and the finder's board sounds.
#include "base/Parallel.h"
#include "language/Dictionary.h"
#include "sound/Voice.h"
#include "steps/Steps.h"

namespace content {
namespace {

// In the order of the finder's board, which is not the order of teaching.
const QStringList kBoardInitials = QString("b p m f d t n l g k h j q x z c s zh ch sh r y w").split(' ');
const QStringList kBoardCompounds = QString("ia ua uo iao ian uai uan üan iang iong uang").split(' ');

QList<Syllable> inEveryTone() {
    QList<Syllable> all;
    for (const Syllable& syllable : dictionarySyllables()) {
        if (!all.isEmpty() && all.last().letters == syllable.letters)
            continue;
        for (const int tone : {kNeutralTone, 1, 2, 3, 4})
            all << Syllable{syllable.letters, tone};
    }
    return all;
}

void makeBoardSounds(Output& output, const QString& prefix, const QStringList& buttons) {
    forEachIndex(buttons.size(), [&](qsizetype i) {
        output.app(QString("data/sound/yinbiao/%1%2.mp3").arg(prefix).arg(i + 1, 2, 10, QChar('0')),
                   spokenMp3(teachingSoundOf(buttons[i])));
    });
}

} // namespace

void makeSyllableSounds(Build& build) {
    const QList<Syllable> syllables = inEveryTone();
    const QByteArrayList sounds =
        mapped(syllables, [](const Syllable& one) { return spokenMp3(citationOf(one)); });
    FileSet archive;
    for (qsizetype i = 0; i < syllables.size(); ++i) {
        const QString name = syllables[i].digitForm() + ".mp3";
        archive[name] = sounds[i];
        build.output.upload("sound/py/" + name, sounds[i]);
    }
    build.output.app("data/py_snd.zip", zipped(archive));

    makeBoardSounds(build.output, "MC-PY-SM", kBoardInitials);
    makeBoardSounds(build.output, "MC-PY-YM", kFinals + kBoardCompounds);
}

} // namespace content
