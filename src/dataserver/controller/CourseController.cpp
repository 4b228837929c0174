/*
 * Brings the course list up to date and then settles which course is current. The list in a reply
 * is stored, an answer without courses is replaced by the default list, and a failed request
 * leaves the stored courses in place. All of these meet in finish, which tries the default list if
 * the database has no courses, runs initOrg and reports success.
 */
#include "dataserver/controller/CourseController.h"

#include "dataserver/entry/OrgInfo.h"
#include "dataserver/utils/LooseJson.h"
#include "dataserver/utils/PostPHP.h"
#include "frame/ui/Global.h"
#include "home/ui/dialog/CourseSelectDialog.h"

namespace {

/// False when the file that comes with the player cannot be used.
bool initDefaultCourse() {
    return OrganizateModel::initCourses(
        LooseJson::parse(Files::read("data/default_course.txt"))["kcinfo"].toArray());
}

// Having no courses can take several forms: a missing key, null, an empty array, an empty text or
// false.
bool saysNoCourses(const QJsonValue& kcinfo) {
    return kcinfo.isUndefined() || kcinfo.isNull() || kcinfo == QJsonArray() || kcinfo == "" ||
           kcinfo == false;
}

} // namespace

void CourseController::getOnlineCourse() {
    OrganizateModel::load();
    const auto request = make<PostPHP>();
    request->_fOkCallBack = {this, &CourseController::onReply};
    request->_fErrCallBack = {this, &CourseController::finish};
    request->getKcListFromServer();
}

void CourseController::initOrg() {
    UserInfo& user = *Global::_userInfo;
    user._orgInfo = std::make_shared<OrgInfo>();
    if (CourseInfo::getCurCourse())
        return user.initHzStudyedInfo(true);

    const auto& courses = user._orgInfo->_courseArray;
    // With an empty list there is nothing to switch to, and the alert and the chooser below are
    // skipped.
    const auto course = courses.isEmpty() ? nullptr : CourseInfo::switchCourse(courses.first()->_id);
    // The chooser does this only for another course than the one that is now current.
    user.initHzStudyedInfo(true);
    if (course) {
        Global::alert(course->_id == CourseInfo::kDefaultCourseId ? "您可以通过TorvaLanbo创建班级和课程"
                                                                  : "请选择您班级的课程");
        make<CourseSelectDialog>()->startScene();
    }
}

void CourseController::onReply(const PostPHP* request) {
    const QJsonValue kcinfo = request->_jsonArray["kcinfo"];
    if (!saysNoCourses(kcinfo))
        OrganizateModel::initCourses(kcinfo.toArray());
    else if (!initDefaultCourse())
        OrganizateModel::clearCourse();
    finish();
}

void CourseController::finish() {
    if (!OrganizateModel::hasCourses())
        initDefaultCourse();
    initOrg();
    // No login request belongs to this result, so the listener gets null.
    _listenerSuccess(nullptr);
}
