// The steps that make the content, one file each, and what they share. main.cpp lists their order.
#pragma once

#include "base/Database.h"
#include "media/Decrypt.h"
#include "steps/Output.h"
#include "tables/Tables.h"

namespace content {

struct Build {
    Build(const QString& appFolder, const QString& siteFolder, const CipherSettings& cipherSettings);

    const CipherSettings cipher;
    const Tables tables;
    Output output;
    /// "data/hz.db" and "data/zi.db" with all their tables. Any step may add rows, from the main thread.
    Database lexicon;
    Database dictionary;
    /// The enciphered movie of each character, for its pack.
    QHash<QChar, QByteArray> characterMovies;
};

void makeDictionary(Build& build);
void makeStrokes(Build& build);
void makeSyllableSounds(Build& build);
void makeCharacterMovies(Build& build);
void makeCharacters(Build& build);
void makePinyinPages(Build& build);
void makePinyinWriting(Build& build);
void makePinyinVideos(Build& build);
void makeToneCards(Build& build);
void makeMedia(Build& build);
void makeCourses(Build& build);
void makeMusic(Build& build);
void makeWebPages(Build& build);
void makeScreenFiles(Build& build);
/// Writes the shared databases and the site's lists; the last step.
void deliver(Build& build);

} // namespace content
