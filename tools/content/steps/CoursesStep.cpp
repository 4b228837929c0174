// The course reply that the stand-in serves, and the course that the player falls back on.
#include "language/Syllable.h"
#include "steps/Steps.h"

#include <QDate>
#include <QJsonObject>

namespace content {
namespace {

// The order is shared with kLessonKinds and kOldLists, and the number itself is written as the
// type of a lesson. All three must change together.
enum LessonKind { Characters, Reading, Pinyin };
const QStringList kLessonKinds{"characters", "reading", "pinyin"};
// Where a course of the old kind lists the lessons of each kind.
const QStringList kOldLists{"lessondata", "yddata", "pydata"};
// By media class.
constexpr std::array kReadingTypes{2, 6, 4, 3, 5, 1};

constexpr int kOldCourseType = 0;
constexpr int kWeeklyCourseType = 16;
constexpr int kWeekDays = 7;
// Lesson 2 of course 3 gets the id 3002. The ids stay distinct only while a course has fewer than
// 1000 lessons.
constexpr int kLessonsPerCourse = 1000;
constexpr int kLinesPerPage = 2;

QString text(int number) {
    return QString::number(number);
}

// Ends every item with #, the last one too: a and b give "a#b#". No items give an empty text, not
// a lone #.
QString terminated(const QStringList& items) {
    return items.isEmpty() ? QString() : items.join('#') + '#';
}

// A story of five lines gets the page mark before its third and fifth line, and a plain line break
// before the others. Other media classes have no pages.
QString readingText(const MediaItem& item) {
    QString content;
    for (qsizetype i = 0; i < item.lines.size(); ++i) {
        if (i > 0)
            content += item.mediaClass == MediaClass::Story && i % kLinesPerPage == 0 ? "\n#P#" : "\n";
        content += item.lines[i].phrase.text;
    }
    return content;
}

// One row of content/courses.tsv with its lessons, as the server writes it: every number as a text.
class Course {
public:
    // Keeps a reference to the tables, which must outlive the course, but its own copy of the row.
    Course(const Tables& tables, const Row& row)
        : _tables(tables), _row(row), _id(row.number("id")),
          _isWeekly(row.choice("kind", {"lists", "weeks"}) == 1),
          _isBuiltIn(row.choice("source", {"served", "built in"}) == 1) {}

    bool isBuiltIn() const { return _isBuiltIn; }

    // Picks the lessons of this course out of the whole table and numbers them in the order of the
    // table.
    QJsonObject json() const {
        QMap<QString, QJsonArray> lists;
        // Serves twice: it ranks the lessons within a week, and its sorted keys give the first and
        // last week of the course. A weekly course ranks 1, 2, 3; an old one 999, 998, 997.
        QMap<int, int> countByWeek;
        int count = 0;
        for (const Row& row : _tables.lessons) {
            if (row.number("course") != _id)
                continue;
            QJsonObject lesson = row.blame([&] { return _isWeekly ? weeklyLesson(row) : listLesson(row); });
            const int week = row.number("week");
            lesson["lid"] = text(_id * kLessonsPerCourse + ++count);
            // The old kind ranks the lessons of one date downwards.
            lesson["toplevel"] =
                text(_isWeekly ? ++countByWeek[week] : kLessonsPerCourse - ++countByWeek[week]);
            lists[_isWeekly ? "kcksdata" : kOldLists[row.choice("kind", kLessonKinds)]] << lesson;
        }
        // Must come before the dates below, since firstKey() and lastKey() need a map that is not
        // empty.
        if (count == 0)
            _row.fail("the course has no lessons in content/lessons.tsv");

        QJsonObject course{
            {"kcdata", QJsonObject{{"kcid", text(_id)},
                                   {"eid", institution()},
                                   {"type", text(_isWeekly ? kWeeklyCourseType : kOldCourseType)},
                                   {"toplevel", text(_row.number("rank"))},
                                   {"name", _row.required("name")},
                                   {"starttime", date(countByWeek.firstKey(), 0)},
                                   {"endtime", date(countByWeek.lastKey(), kWeekDays - 1)}}},
            {"kckstotals", lists.value("kcksdata").size()}};
        // A course of the old kind has only the lists for which it has lessons. Its kckstotals is
        // 0, because that counts kcksdata alone.
        for (const auto& [name, lessons] : lists.asKeyValueRange())
            course[name] = lessons;
        return course;
    }

private:
    QString institution() const { return _isBuiltIn ? "0" : _tables.siteSetting("institution id"); }

    // The stand-in counts its days from the Monday of the week in which it first ran.
    QString date(int week, int weekday) const {
        // Days are counted from the start of week 1: weekday 0 of week 1 is day 0, and weekday 6
        // of week 3 is day 20.
        const int day = (week - 1) * kWeekDays + weekday;
        // The fixed day is a Monday, so the weeks of a built-in course run from Monday to Sunday
        // too.
        if (_isBuiltIn)
            return QDate(2024, 9, 2).addDays(day).toString(Qt::ISODate);
        // Writes a placeholder with the distance from the start of the current week, always with
        // its sign. If that is week 3, the start of week 2 becomes {day-7} and the start of week 5
        // {day+14}.
        return QString::asprintf("{day%+d}",
                                 day - (_tables.siteSetting("current week").toInt() - 1) * kWeekDays);
    }

    QJsonObject lessonHead(const Row& row) const {
        // Every lesson passes through here before its week is counted, so the dates of the course
        // also rest on weeks from 1 up.
        if (row.number("week") < 1)
            row.fail("the weeks are counted from 1");
        checkFontHas(row["name"]);
        return {{"kcid", text(_id)},
                {"name", row.required("name")},
                {"type", text(row.choice("kind", kLessonKinds))},
                {"starttime", date(row.number("week"), 0)},
                {"endtime", date(row.number("week"), kWeekDays - 1)}};
    }

    // Carries characters, pinyin, readings and words together, whatever the kind of the lesson. A
    // lesson of the old kind carries only what belongs to its kind.
    QJsonObject weeklyLesson(const Row& row) const {
        QJsonObject lesson = lessonHead(row);
        lesson["weeknums"] = row["week"];
        lesson["hzdata"] = characters(row);
        lesson["pydata"] = terminated(pinyin(row));
        lesson["yddata"] = readings(row);
        // Left out altogether when there are no words, unlike the other fields, which are then
        // empty.
        if (!row["words"].isEmpty())
            lesson["czdata"] = words(row);
        return lesson;
    }

    // What hzbuf holds depends on the kind: the characters, the pinyin, or the ids of the
    // readings. The pinyin has # only between items here, while a weekly lesson ends with one as
    // well.
    QJsonObject listLesson(const Row& row) const {
        QJsonObject lesson = lessonHead(row);
        const int kind = row.choice("kind", kLessonKinds);
        if (kind != Reading) {
            lesson["hzbuf"] = kind == Characters ? characters(row) : pinyin(row).join('#');
            return lesson;
        }
        // The ids come from the same titles as the objects in yuedudata, so they match the ydid
        // there in value and order.
        QStringList ids;
        for (const QString& title : row.list("readings"))
            ids << text(_tables.mediaItem(title).readingId());
        lesson["hzbuf"] = ids.join('#');
        lesson["yuedudata"] = readings(row);
        return lesson;
    }

    // The characters stand side by side without a separator. Each needs a card, because only
    // characters with a card get a pack.
    QString characters(const Row& row) const {
        for (const QChar character : row["characters"]) {
            if (!_tables.hasCard(character))
                row.fail(QString("\"%1\" is not in content/characters.tsv").arg(character));
        }
        return row["characters"];
    }

    QStringList pinyin(const Row& row) const {
        for (const QString& item : row.list("pinyin")) {
            if (!(kInitials + kFinals + kWholeSyllables).contains(item))
                row.fail(QString("\"%1\" is no initial, final or whole syllable").arg(item));
        }
        return row.list("pinyin");
    }

    // Each word is written with its pinyin after a bar and closed by #, as in
    // "a|pinyin#b|pinyin#".
    QString words(const Row& row) const {
        QStringList entries;
        for (const QString& name : row.list("words")) {
            const Word& word = _tables.word(name);
            if (word.picture.isEmpty())
                row.fail(QString("the word %1 has no picture").arg(name));
            entries << name + '|' + word.phrase.pinyin();
        }
        return terminated(entries);
    }

    // An item with audio has its file name as url and urltype 1, and one without has an empty url
    // and 0. The text is left empty only for a built-in item with audio, so a built-in item
    // without audio still brings its own.
    QJsonArray readings(const Row& row) const {
        QJsonArray objects;
        for (const QString& title : row.list("readings")) {
            const MediaItem& item = _tables.mediaItem(title);
            const bool hasAudio = item.form != MediaForm::TextOnly;
            // The player takes the text of a built-in reading from the subtitles that ship with it.
            objects << QJsonObject{{"ydid", text(item.readingId())},
                                   {"type", text(kReadingTypes[int(item.mediaClass)])},
                                   {"title", title},
                                   {"data", _isBuiltIn && hasAudio ? QString() : readingText(item)},
                                   {"author", item.author.text},
                                   {"eid", institution()},
                                   {"url", hasAudio ? item.fileName() : QString()},
                                   {"kscurl", ""},
                                   {"urltype", text(hasAudio ? 1 : 0)}};
        }
        return objects;
    }

    const Tables& _tables;
    const Row _row;
    const int _id;
    const bool _isWeekly;
    const bool _isBuiltIn;
};

// Both outputs share this envelope, and kctotals is taken from the list so that the two agree.
QByteArray replyOf(const QJsonArray& courses) {
    return jsonOf(
        QJsonObject{{"RES_NUMS", 0}, {"err_info", ""}, {"kctotals", courses.size()}, {"kcinfo", courses}});
}

} // namespace

void makeCourses(Build& build) {
    const Table courses = readTable("courses.tsv", "id");
    // Without this check a lesson with a mistyped course would silently vanish, since the loop
    // below starts from the courses.
    for (const Row& lesson : build.tables.lessons) {
        if (std::ranges::none_of(courses, [&](const Row& row) { return row["id"] == lesson["course"]; }))
            lesson.fail("its course is not in content/courses.tsv");
    }
    QJsonArray served;
    QJsonArray builtIn;
    for (const Row& row : courses) {
        // Only the lessons of this course, in the order of the table, so that the teaching order
        // is checked for each course by itself.
        QList<Row> lessons;
        std::ranges::copy_if(build.tables.lessons, std::back_inserter(lessons),
                             [&](const Row& lesson) { return lesson["course"] == row["id"]; });
        checkTeachingOrder(build.tables, lessons);
        const Course course(build.tables, row);
        (course.isBuiltIn() ? builtIn : served) << course.json();
    }
    // Each course goes into exactly one of the two files, as its source says.
    build.output.site("server/courses.json", replyOf(served));
    build.output.app("data/default_course.txt", replyOf(builtIn));
}

} // namespace content
