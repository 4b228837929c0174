#pragma once

#include "dataserver/utils/SqliteUtil.h"

/// The usage log: per day, the starts of the main menu and the seconds spent in each activity. Its first
/// use in a run uploads the earlier days and, once the server has accepted them, deletes them.
class LogModel : private SqliteUtil {
public:
    static constexpr auto DB_PATH = "log.db", APP_RUNINFO_TABLE = "log", TIME = "time";
    static constexpr auto APP_C = "app_c", APP_T = "app_t", XYX1 = "xyx1", XYX2 = "xyx2", XYX3 = "xyx3",
                          XYX4 = "xyx4", XYX5 = "xyx5", DYD = "dyd", LYL = "lyl", WYW1 = "wyw1",
                          WYW2 = "wyw2", WYW3 = "wyw3", WYW4 = "wyw4";

    static LogModel& getInstansce();
    LogModel();

    using Counts = std::vector<std::pair<QString, int>>;

    /// Adds to one of today's counters; any other key is ignored.
    void setInfo(const QString& key, int value) { add({{key, value}}); }
    /// Adds to several of today's counters in one transaction, which costs a box with slow storage one
    /// write in place of one for each; any other key is ignored.
    void add(const Counts& counts);
    using SqliteUtil::release;
    /// Opens the log again after a `release`.
    void openFile();

private:
    void upload();
    void forget(const QStringList& days);
};
