// The movie of each character with the times and titles of its segments, and the introduction to the method.
#include "base/Parallel.h"
#include "movies/CharacterScenes.h"
#include "steps/Steps.h"

namespace content {
namespace {

// Chosen by the id modulo the number of places, so id 7 gets the second one. Adding or reordering
// places changes the background of existing movies.
const QStringList kPlaces{"landscape", "bamboo-grove", "seaside"};

struct CharacterMovie {
    QByteArray file;
    QList<int> timePoints;
};

// The scenes draw on the board that they were given, so a segment must begin before its scene
// plays. The board is local to the call, and no movie shares it with another.
CharacterMovie movieOf(const Character& character, const Table& segments) {
    Storyboard board(kPlaces[character.id % kPlaces.size()]);
    CharacterScenes scenes(board, character);
    for (const Row& segment : segments) {
        board.beginSegment(segment.required("title"));
        scenes.play(segment.required("scene"));
    }
    // A braced list is evaluated from left to right, so compile() runs before timePoints().
    return {board.compile(), board.timePoints()};
}

// A greeting, then for each chapter its announcement and a sample scene, then a farewell, all on
// one board.
QByteArray introduction(const QList<Character>& characters) {
    struct Chapter {
        QString title, line, scene;
        QChar example;
    };
    const Chapter chapters[] = {
        {"看图识字", "method picture", "change", u'山'},
        {"听音拼读", "method sound", "blend", u'花'},
        {"笔顺书写", "method strokes", "write", u'木'},
        {"句中运用", "method use", "sentence", u'鱼'},
    };

    Storyboard board("landscape");
    // An index of -1 means that no chapter is current: the figure waves instead of pointing, and
    // no choice jumps.
    const auto announce = [&](const QString& title, const QString& line, qsizetype current) {
        board.beginSegment(title);
        board.pose(current < 0 ? Storyboard::Pose::Waves : Storyboard::Pose::Points);
        for (qsizetype i = 0; i < std::ssize(chapters); ++i) {
            // Subtracting 1.5 centres four chapters: they stand at -327, -109, 109 and 327 from
            // the middle. Another number of chapters needs another middle.
            const QPointF at = Storyboard::kBoard.center() + QPointF((double(i) - 1.5) * 218, -30);
            board.show({i == current ? "character.svg#choice-jumps" : "character.svg#choice",
                        at,
                        {{"hz", chapters[i].example}}});
            board.show({"character.svg#label", at + QPointF(0, 160), {{"text", chapters[i].title}}});
        }
        board.narrate(narration(line));
    };

    announce("识字法", "method hello", -1);
    for (qsizetype i = 0; const Chapter& chapter : chapters) {
        announce(chapter.title, chapter.line, i++);
        const auto example = std::ranges::find(characters, chapter.example, &Character::character);
        if (example == characters.end())
            throw ContentError(QString("the introduction movie needs a card for %1").arg(chapter.example));
        // The scene gets a segment of its own under the same title as the announcement before it.
        board.beginSegment(chapter.title);
        CharacterScenes(board, *example).play(chapter.scene);
    }
    announce("识字法", "method goodbye", -1);
    return board.compile();
}

} // namespace

// Must run before makeCharacters, which reads characterMovies and would pack an empty movie for a
// character that it does not find there.
void makeCharacterMovies(Build& build) {
    const Table segments = readTable("segments.tsv", "scene");
    // The dictionary's first row belongs to no segment.
    build.dictionary.insert("lujing", {0, "汉字动画", "完整的汉字动画。"});
    // Numbered from 1 in the order of the table, which is also the order of the segments in each
    // movie.
    for (int id = 0; const Row& segment : segments)
        build.dictionary.insert("lujing", {++id, segment.required("title"), segment.required("description")});

    const QList<Character>& characters = build.tables.characters;
    const auto movies = mapped(characters, [&](const Character& character) {
        return character.row.blame([&] { return movieOf(character, segments); });
    });
    Database times("CREATE TABLE hzlujing (hz TEXT, ljbuf TEXT);");
    // Relies on movies[i] belonging to characters[i].
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // Enciphered here, so the pack takes the bytes as they are.
        build.characterMovies[characters[i].character] = Decrypt::encipher(build.cipher, movies[i].file);
        times.insert("hzlujing", {characters[i].character, joined(movies[i].timePoints)});
    }
    build.output.dataFile(DataFile::MovieSegments, times.bytes());
    build.output.upload("video/kry.swf", introduction(characters));
}

} // namespace content
