/*
 * Answers the course server's commands from two JSON files of the site and appends uploaded logs
 * to a file in the state folder. The constructor loads both files and fixes the dates in the
 * courses; after that neither object changes, so requests on several threads can read them without
 * a lock. `answer` picks the method by the action. Every reply carries "RES_NUMS", 0 from
 * `accepted` and 1 from `refused`.
 */
#include "server/Commands.h"

#include "server/Site.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

#include <stdexcept>

namespace {

// Ids may be written as numbers or as strings, so 7 and "7" compare equal. A missing value gives
// an empty text.
QString textOf(const QJsonValue& value) {
    return value.isDouble() ? QString::number(value.toInteger()) : value.toString();
}

QJsonObject parseObject(const QByteArray& bytes, const std::string& name) {
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Bytes that are not JSON at all give a null document, which fails this test as well.
    if (!document.isObject())
        throw std::runtime_error("the site's server/" + name + " is not a JSON object");
    return document.object();
}

/// Turns every "{day+N}" and "{day-N}" into the date N days from `monday`.
QByteArray withDates(const QByteArray& bytes, QDate monday) {
    const QString text = QString::fromUtf8(bytes);
    QString result;
    qsizetype copied = 0;
    // With Monday 2026-03-16, "{day+2}" becomes 2026-03-18. `copied` is the end of what has been
    // taken over; the text between two places, and the rest after the last, stays unchanged.
    for (const auto& match : QRegularExpression(R"(\{day([+-]\d+)\})").globalMatch(text)) {
        result += text.sliced(copied, match.capturedStart() - copied);
        result += monday.addDays(match.captured(1).toInt()).toString(Qt::ISODate);
        copied = match.capturedEnd();
    }
    return (result + text.sliced(copied)).toUtf8();
}

// Works on a copy, so passing `_courses` leaves the stored object without the added field.
QJsonObject accepted(QJsonObject reply) {
    reply["RES_NUMS"] = 0;
    return reply;
}

QJsonObject refused(const QString& reason) {
    return {{"RES_NUMS", 1}, {"err_info", reason}};
}

QString charactersOf(const QJsonObject& course) {
    QString characters;
    // The two lists name their characters differently. A list that is missing counts as empty.
    for (const auto& [list, key] : {std::pair{"lessondata", "hzbuf"}, {"kcksdata", "hzdata"}}) {
        for (const QJsonValue lesson : course[list].toArray())
            characters += lesson[key].toString();
    }
    return characters;
}

} // namespace

Commands::Commands(const Site& site, const QString& state, QDate date) : _state(state), _date(date) {
    // Both objects then stay empty, and each login is refused.
    if (!site.hasInstitution())
        return;
    _institution = parseObject(site.readOwn("institution.json"), "institution.json");
    const QDate first = firstDay();
    // Goes back to the Monday of the first day's week: a Wednesday is day 3, so 1 - 3 moves it by
    // -2 days.
    _courses = parseObject(withDates(site.readOwn("courses.json"), first.addDays(1 - first.dayOfWeek())),
                           "courses.json");
}

QByteArray Commands::answer(const Fields& fields) {
    const QString action = fields["action"];
    const QJsonObject reply = action == "LogIn_edu"             ? logIn(fields)
                              : action == "getAllKCInfo_edu_v3" ? listCourses(fields)
                              : action == "getEduSZL"           ? taughtBefore(fields)
                              : action == "saveEduLog_v2"       ? saveLog(fields)
                                                                : refused("unknown command");
    // Players take a reply only when exactly two characters stand before it and none after it.
    return "\r\n" + QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// The machine's date is asked for anew each time, so a long run passes midnight correctly.
QDate Commands::today() const {
    return _date.isValid() ? _date : QDate::currentDate();
}

// The day of the first start is kept in the state folder, so a later start with the same folder
// gives the courses the same dates.
QDate Commands::firstDay() const {
    const QString path = _state + "/first-day.txt";
    if (const QDate kept = QDate::fromString(readFile(path).value_or("").trimmed(), Qt::ISODate);
        kept.isValid())
        return kept;
    // The file takes its place only at `commit`, so an interrupted write never leaves half a date
    // behind.
    QSaveFile file(path);
    if (!QDir().mkpath(_state) || !file.open(QIODevice::WriteOnly) ||
        file.write(today().toString(Qt::ISODate).toUtf8() + '\n') < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
    return today();
}

QJsonObject Commands::logIn(const Fields& fields) const {
    // The empty code is refused first, because a site without a code would otherwise match it.
    if (fields["issn"].isEmpty() || fields["issn"] != textOf(_institution["code"]))
        return refused("unknown institution code");
    return accepted({{"eid", textOf(_institution["eid"])},
                     {"issn", fields["issn"]},
                     {"eduname", _institution["name"]},
                     {"curtime", today().toString(Qt::ISODate)}});
}

QJsonObject Commands::listCourses(const Fields& fields) const {
    return fields["eid"] == textOf(_institution["eid"]) ? accepted(_courses) : refused("unknown institution");
}

// What a course takes as taught is all that the courses before it hold.
QJsonObject Commands::taughtBefore(const Fields& fields) const {
    QJsonObject current = course(fields["kcid"]);
    if (current.isEmpty())
        return refused("unknown course");
    QString characters;
    // Counted, in case courses name each other as the one before.
    for (qsizetype left = _courses["kcinfo"].toArray().size() - 1; left > 0 && !current.isEmpty(); --left) {
        current = course(textOf(current.value("kcdata")["prevkcid"]));
        // Going back from C to B to A, each older course is put in front, so the result runs from
        // A to B. The first course names no known one before it, which gives an empty object and
        // ends the loop.
        characters.prepend(charactersOf(current));
    }
    return accepted({{"szlbuf", characters}});
}

QJsonObject Commands::saveLog(const Fields& fields) {
    const QJsonDocument days = QJsonDocument::fromJson(QByteArray::fromBase64(fields["logdata"].toUtf8()));
    if (!days.isArray())
        return refused("unreadable log");
    const QJsonObject upload{{"uuid", fields["uuid"]}, {"eid", fields["eid"]}, {"days", days.array()}};
    // Compact JSON contains no line break, so each upload takes exactly one line.
    const QByteArray line = QJsonDocument(upload).toJson(QJsonDocument::Compact) + '\n';

    // Keeps two uploads that arrive together from mixing their lines.
    const std::lock_guard lock(_writingLog);
    QFile file(_state + "/logs.jsonl");
    // Flushed before the answer, so that a full disk is reported and not taken for success.
    const bool kept = file.open(QIODevice::Append) && file.write(line) == line.size() && file.flush();
    return kept ? accepted({}) : refused("cannot keep the log");
}

// The first match wins; an empty object means that there is none.
QJsonObject Commands::course(const QString& kcid) const {
    for (const QJsonValue entry : _courses["kcinfo"].toArray()) {
        if (textOf(entry["kcdata"]["kcid"]) == kcid)
            return entry.toObject();
    }
    return {};
}
