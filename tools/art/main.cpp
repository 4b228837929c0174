// Compiles every source below art/ into the application folder and the site. The build runs it.
#include "base/ContentError.h"
#include "base/Files.h"
#include "svgmovie/SvgMovie.h"

#include <QDirIterator>
#include <QFile>

#include <iostream>

namespace {

struct Folders {
    QDir art, app, site;
};

/// Empty for shared symbols, which become no movie of their own.
QString outputOf(const QString& source, const Folders& folders) {
    const QString name = folders.art.relativeFilePath(source).chopped(qstrlen("svg")) + "swf";
    if (name.startsWith("symbols/"))
        return {};
    if (name.startsWith("site/"))
        return folders.site.filePath(name.section('/', 1));
    return folders.app.filePath("data/" + name);
}

/// Removes the movies of the last run whose sources have gone, and lists the present ones.
void updateList(const QString& path, const QStringList& made) {
    if (QFile::exists(path)) {
        for (const QString& old : QString::fromUtf8(content::readFile(path)).split('\n', Qt::SkipEmptyParts))
            if (!made.contains(old))
                QFile::remove(old);
        // The build goes by this file's date, which an unchanged list would keep.
        QFile::remove(path);
    }
    content::writeFile(path, made.join('\n').toUtf8());
}

bool compileAll(const Folders& folders, const QString& listPath) {
    QStringList made;
    bool sound = true;
    for (QDirIterator files(folders.art.absolutePath(), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString source = files.next();
        const QString output = outputOf(source, folders);
        if (output.isEmpty())
            continue;
        try {
            content::writeFile(output, svgmovie::compileFile(source));
            made << output;
        } catch (const content::ContentError& error) {
            std::cerr << error.what() << '\n';
            sound = false;
        }
    }
    if (sound)
        updateList(listPath, made);
    return sound;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 5) {
        std::cerr << "usage: qiko-art ART_FOLDER APP_FOLDER SITE_FOLDER LIST_FILE\n";
        return 2;
    }
    return compileAll({QDir(argv[1]), QDir(argv[2]), QDir(argv[3])}, argv[4]) ? 0 : 1;
} catch (const content::ContentError& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
