// The scenes in which the panda teaches one character. Their props are in content/movies/character.svg.
#pragma once

#include "movies/Storyboard.h"
#include "strokes/Strokes.h"
#include "tables/Tables.h"

namespace content {

class CharacterScenes {
public:
    CharacterScenes(Storyboard& board, const Character& character);

    /// Adds a scene, by its name in content/segments.tsv, to the board's present segment.
    void play(const QString& scene);

private:
    void meet();
    void picture();
    void change();
    void tone();
    void blend();
    void radical();
    void write();
    void count();
    void word();
    void repeatWord();
    void sentence();
    void find();
    void repeat();
    void recap();

    Prop character(QPointF at, const QString& symbol = "character") const;
    Prop illustration(QPointF at, const QString& symbol = "picture") const;
    Prop pinyin(QPointF at, const QString& symbol = "tile") const;
    void showGhost();
    QList<int> saySyllable();
    void sayAndLight(QPointF pinyinAt);
    /// Shows the characters, and returns them as they look while they are said.
    QList<Prop> layOut(const Phrase& phrase, QPointF centre, double scale);
    void read(const Phrase& phrase, const QList<Prop>& lit);
    void letClassSpeak(QPointF at, int milliseconds);

    Storyboard& _board;
    const Character& _character;
    const Syllable _syllable;
    const QList<Stroke> _strokes;
    const QString _image;
};

} // namespace content
