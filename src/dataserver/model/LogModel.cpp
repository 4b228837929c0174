/*
 * Counts usage per day in one table, a row for each date and a column for each counter, and hands
 * finished days to the server. The constructor opens the table before it uploads, as the upload
 * reads from it. Rows leave the table only through the reply handler, so days whose upload fails
 * stay for a later run.
 */
#include "dataserver/model/LogModel.h"

#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/PostPHP.h"
#include "frame/ui/Global.h"
#include "frame/utils/TimeUtil.h"
#include "platform/core/Run.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <ranges>

namespace {

// These names serve as table columns, as the filter for keys and as the fields of the upload.
// `add` splices a key into its SQL, which is sound only because the key must be in this list.
const QStringList kCounters{LogModel::APP_C, LogModel::APP_T, LogModel::XYX1, LogModel::XYX2, LogModel::XYX3,
                            LogModel::XYX4,  LogModel::XYX5,  LogModel::DYD,  LogModel::LYL,  LogModel::WYW1,
                            LogModel::WYW2,  LogModel::WYW3,  LogModel::WYW4};

} // namespace

LogModel& LogModel::getInstansce() {
    return perRun<LogModel>();
}

LogModel::LogModel() {
    openFile();
    upload();
}

void LogModel::openFile() {
    open(AppFile::inRoot("", DB_PATH));
    execute("CREATE TABLE IF NOT EXISTS log (time TEXT NOT NULL PRIMARY KEY, " +
            kCounters.join(" INTEGER, ") + " INTEGER)");
}

void LogModel::add(const Counts& counts) {
    const auto counted = [](const auto& count) {
        return count.second != 0 && kCounters.contains(count.first);
    };
    if (std::ranges::none_of(counts, counted))
        return;
    const QString today = TimeUtil::getCurTime();
    begin();
    // An update of a missing row changes nothing, so today's row is first made with a zero for
    // each counter.
    execute("INSERT OR IGNORE INTO log VALUES (?" + QString(", 0").repeated(kCounters.size()) + ")", {today});
    for (const auto& [key, value] : counts | std::views::filter(counted))
        execute(QString("UPDATE log SET %1 = %1 + ? WHERE time = ?").arg(key), {value, today});
    commit();
}

void LogModel::upload() {
    QStringList days;
    QJsonArray rows;
    for (const Sql::Row& row :
         queryColumn("*", APP_RUNINFO_TABLE, "time <> ? ORDER BY rowid", {TimeUtil::getCurTime()})) {
        days.append(row.text(TIME));
        QJsonObject day{{TIME, days.last()}};
        for (const QString& counter : kCounters)
            day[counter] = row.number(counter);
        rows.append(day);
    }
    if (days.isEmpty())
        return;

    const auto onReply = [this, days](const PostPHP* request) {
        if (request->_retflg == 0)
            forget(days);
    };
    make<PostPHP>(PostPHP::Listener{Run::owner(), onReply})
        ->updateAppLog(Global::getUUId(), QJsonDocument(rows).toJson(QJsonDocument::Compact).toBase64());
}

void LogModel::forget(const QStringList& days) {
    begin();
    for (const QString& day : days)
        execute("DELETE FROM log WHERE time = ?", {day});
    commit();
}
