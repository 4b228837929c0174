#pragma once

#include "dataserver/model/SharedModel.h"

class CourseInfo;

/// The signed-in institution's progress: its current course and lessons, its taught characters, and which
/// characters and pinyin it studied on which day. Day records are those of the current course.
class RecordModel : public SharedModel<RecordModel> {
public:
    struct StudiedHz {
        int id = 0;
        QString hz;
        QString time; ///< The last day, without leading zeros: "2017-5-1".
    };

    static RecordModel& getInstance() { return instance(); }

    std::shared_ptr<CourseInfo> getCurCourse_d();
    /// -1 when there is none.
    int getCurCourseId();
    std::shared_ptr<CourseInfo> switchCourse_d(int id);
    void switchCourseLesson(int courseId, int lessonIndex, int type);

    void setHzStudyed(int id, const QString& hz);
    bool HzIsStudyed(const QString& hz);
    /// Today's.
    QList<StudiedHz> getDayStudyHzInfo();
    QList<StudiedHz> getDayStudyHzInfoAll();
    /// Those of other days, by the day's text; today's when there are none.
    QList<StudiedHz> getDayStudyHzInfoAllNoDay();
    void setPyStudyed(const QString& py);
    bool PyIsStudyed(const QString& py);

    /// The characters of the course's lessons that have ended.
    void setCurCourseSzlbuf(int kcid, const QString& buf);
    std::optional<QString> getCurCourseSzlbuf(int kcid);
    /// The characters taught before the course.
    void setOldCourseSzlbuf(int kcid, const QString& buf);
    std::optional<QString> getOldCourseSzlbuf(int kcid);

private:
    void openFile() override;
    QString recordTable(const char* kind);
    QList<StudiedHz> studied(const QString& clauses, const QVariantList& values = {});
};
