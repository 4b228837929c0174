#pragma once

#include "dataserver/entry/CourseInfo.h"
#include "dataserver/entry/ReadInfo.h"

#include <QJsonArray>
#include <QJsonObject>

/// The organisation database: the signed-in institution's courses, lessons and readings, as the server
/// last sent them.
namespace OrganizateModel {

bool load();
void unload();

/// Replaces the courses and lessons by those of a reply's `kcinfo`, in one transaction. False, with
/// nothing changed, when it holds no course.
bool initCourses(const QJsonArray& kcinfo);
/// Readings are never deleted.
void clearCourse();
void addCourseInfo(const QJsonObject& kcdata);
void addLessonInfo(const QJsonObject& lesson);
void addNewLessonInfo(const QJsonObject& lesson);
void addReadInfo(const QJsonObject& reading);

bool hasCourses();
std::shared_ptr<CourseInfo> getCourseInfo(int kcid);
/// The highest `toplevel` first.
QList<std::shared_ptr<CourseInfo>> getCourseAll();
QList<LessonInfo> getLessonAll(int courseId, int type);
QList<std::shared_ptr<NewLessonInfo>> getNewLessonAll(int courseId);
/// In ascending order of id, each once.
QList<Ref<ReadInfo>> getReadInfos(const QStringList& ids);
Ref<ReadInfo> getReadInfo(int id);

} // namespace OrganizateModel
