/*
 * Supplies the character version of the fill-in test, in which a label is the character itself,
 * and cuts reading texts into clauses at their punctuation.
 */
#include "practice/app/HzTest1Scene.h"

#include <QRegularExpression>

HzTest1Scene::HzTest1Scene(const QStringList& hzStringArray, const QString& curString, bool isReadMedia)
    : FillInScene(isReadMedia ? clausesOf(hzStringArray) : hzStringArray, curString,
                  {.emptyMessage = "此内容暂时没有测试题哦",
                   .blankMark = "__",
                   .separator = "",
                   .underlinedBlank = false,
                   .twoLineRise = 35,
                   .bottomMargin = 5}) {}

QStringList HzTest1Scene::clausesOf(const QStringList& lines) {
    static const QRegularExpression kBlanks("[ \n\r]+"), kMarks("[,;.!?`，；。！？]");
    QStringList clauses;
    for (QString line : lines) {
        if (const auto indent = kBlanks.match(line); indent.hasMatch())
            line.remove(indent.capturedStart(), indent.capturedLength());
        QString clause;
        // Marks are dropped and short pieces pile up in `clause`. With a least length of 3,
        // "ab,cd,e" gives "abcd"; the "e" left at the end of the line is discarded, since `clause`
        // starts empty for each line.
        for (const QString& piece : line.split(kMarks)) {
            clause += piece;
            if (clause.size() >= kLeastSentence)
                clauses << std::exchange(clause, {});
        }
    }
    return clauses;
}

FillInQuestion::Label HzTest1Scene::labelsFor(const QString& /*sentence*/) const {
    return [](QChar character) { return QString(character); };
}
