/*
 * Reads the player's headers as text, collects which class derives from which, and walks that tree
 * down from BaseScene to return its leaves.
 */
#include "support/SceneClasses.h"

#include "support/Paths.h"

#include <QDirIterator>
#include <QFile>
#include <QMultiHash>
#include <QRegularExpression>

QSet<QString> sceneClasses() {
    static const QRegularExpression declaration(R"(class (\w+)(?: final)? : public (\w+))");
    QMultiHash<QString, QString> subclasses;
    for (QDirIterator headers(Paths::sources, {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
         headers.hasNext();) {
        QFile header(headers.next());
        if (!header.open(QIODevice::ReadOnly))
            throw std::runtime_error("Cannot read " + header.fileName().toStdString());
        // Keyed by base class, so that one lookup gives the direct subclasses of a name.
        for (const auto& match : declaration.globalMatch(QString::fromUtf8(header.readAll())))
            subclasses.insert(match.captured(2), match.captured(1));
    }
    QSet<QString> classes;
    // A class with subclasses is replaced by them; one without is a leaf and is kept.
    for (QStringList open{"BaseScene"}; !open.isEmpty();) {
        const QString name = open.takeLast();
        open += subclasses.values(name);
        if (!subclasses.contains(name))
            classes.insert(name);
    }
    return classes;
}
