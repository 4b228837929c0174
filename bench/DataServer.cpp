// The local databases, at the size of a large institution.

#include "Bench.h"

#include "dataserver/model/MediaModel.h"
#include "dataserver/model/OrganizateModel.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/LooseJson.h"
#include "frame/ui/Global.h"
#include "platform/core/Random.h"

#include <QJsonDocument>

namespace {

// Twenty courses of 200 lessons make the 4,000 in the row's name, and kItems the 2,000 of the
// other; a change here must be carried into those names.
constexpr int kCourses = 20;
constexpr int kLessonsInACourse = 200;
constexpr int kItems = 2000;
constexpr int kTaught = 1500;
constexpr int kLimit = 1500;

// Draws from the 3,000 code points that start at 一, each a single QChar, so size() counts
// characters. Characters can repeat, so a text may hold fewer different ones than count.
QString someCharacters(int count) {
    constexpr int kCommonCharacters = 3000;
    QString text;
    while (text.size() < count)
        text += QChar(u'一' + Random::below(kCommonCharacters));
    return text;
}

QJsonObject lesson(int kcid, int index) {
    // Unique over all courses: course 1 has the ids 200 to 399, course 20 has 4000 to 4199. Five
    // lessons share a week, so index 199 falls in week 40.
    const QString id = QString::number(kcid * kLessonsInACourse + index);
    const QJsonObject reading{
        {"ydid", id},         {"type", "2"},   {"title", someCharacters(4)}, {"data", someCharacters(60)},
        {"url", "song" + id}, {"urltype", "1"}};
    return {{"lid", id},
            {"kcid", QString::number(kcid)},
            {"name", someCharacters(6)},
            {"starttime", "2026-03-02"},
            {"endtime", "2026-03-06"},
            {"weeknums", QString::number(index / 5 + 1)},
            {"hzdata", someCharacters(5)},
            {"pydata", "b#p#"},
            {"yddata", QJsonArray{reading}}};
}

QByteArray largeReply() {
    QJsonArray courses;
    for (int kcid = 1; kcid <= kCourses; ++kcid) {
        QJsonArray lessons;
        for (int index = 0; index < kLessonsInACourse; ++index)
            lessons.append(lesson(kcid, index));
        courses.append(QJsonObject{{"kcdata", QJsonObject{{"kcid", QString::number(kcid)}, {"type", "16"}}},
                                   {"kcksdata", lessons}});
    }
    return QJsonDocument(QJsonObject{{"kcinfo", courses}}).toJson(QJsonDocument::Compact);
}

void writeLargeCatalogue() {
    SqliteUtil db;
    db.open(AppFile::inRoot("", "media_v14.db"));
    // One transaction for all the rows; otherwise SQLite would commit every insert by itself,
    // which is far slower.
    db.begin();
    db.execute(
        "CREATE TABLE av_data_info (avid INTEGER PRIMARY KEY, szlbuf TEXT, szl INTEGER, szl_grade INTEGER)");
    for (int avid = 1; avid <= kItems; ++avid)
        db.execute("INSERT INTO av_data_info VALUES (?, ?, 0, 0)", {avid, someCharacters(200)});
    db.commit();
}

} // namespace

BENCHMARK(storingCourses) {
    // Built outside the measured work. Parsing it is inside, so the cost is that of reading the
    // reply and storing it.
    const QByteArray reply = largeReply();
    OrganizateModel::load();
    const double cost =
        Bench::blitsFor([&] { OrganizateModel::initCourses(LooseJson::parse(reply)["kcinfo"].toArray()); });
    // Checks the last course of the reply, so that storing which stopped early cannot pass as
    // fast.
    if (OrganizateModel::getNewLessonAll(kCourses).size() != kLessonsInACourse)
        throw std::runtime_error("The courses were not stored.");
    Bench::report("data.storing-4000-lessons", cost, "blits", kLimit);
}

BENCHMARK(rankingMedia) {
    // Every item is written with an szl of 0, so a value other than 0 in the last item shows below
    // that the ranking reached it.
    writeLargeCatalogue();
    Global::_userInfo->_studyedBuf = someCharacters(kTaught);
    Global::_userInfo->_studyedGradeBuf = someCharacters(kTaught);
    const double cost = Bench::blitsFor([] { MediaModel::getInstance().updateSzl(); });
    if (MediaModel::getInstance().getMediaInfo(kItems)->_szl == 0)
        throw std::runtime_error("The items were not ranked.");
    Bench::report("data.ranking-2000-items", cost, "blits", kLimit);
}
