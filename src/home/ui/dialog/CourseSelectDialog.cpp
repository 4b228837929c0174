/*
 * Lists the institution's courses and switches to the chosen one. After a switch the dialog stays
 * open behind a busy message while the known characters are fetched, then closes on the reply,
 * whether that succeeded or not.
 */
#include "home/ui/dialog/CourseSelectDialog.h"

#include "dataserver/entry/OrgInfo.h"
#include "dataserver/model/RecordModel.h"
#include "dataserver/utils/LooseJson.h"
#include "dataserver/utils/PostPHP.h"
#include "frame/ui/dialog/WaitingDlg.h"

namespace {

std::optional<int> currentCourseId() {
    const auto course = CourseInfo::getCurCourse();
    return course ? std::optional(course->_id) : std::nullopt;
}

void takeKnownCharacters(int courseId, const PostPHP& request) {
    const bool accepted = request._retflg == 0;
    if (accepted)
        RecordModel::getInstance().setOldCourseSzlbuf(courseId,
                                                      LooseJson::text(request._jsonArray["szlbuf"]));
    // Runs for a refused request too, and after the new data has been stored.
    Global::_userInfo->initHzStudyedInfo(accepted);
}

} // namespace

CourseSelectDialog::CourseSelectDialog() {
    if (const auto& institution = Global::_userInfo->_orgInfo)
        _courses = institution->_courseArray;
    QList<Item> items;
    // Items keep the order of _courses, so the index given to choose fits both lists.
    for (const auto& course : std::as_const(_courses))
        items.append({course->_id, course->_name, course->isOldCourse()});
    setItems(items, currentCourseId());
}

void CourseSelectDialog::load() {
    ListChooser::load();
    MovieClip* panel = openPanel("CourseChoose");
    if (!panel)
        return;
    addUI(panel, CENTER, CENTER);
    addArrows(0.7, 30, panel->width() - 50, panel->height() / 2 + 20);
    addRows(panel->width() / 2 - 15, 130);
    showPage();
}

void CourseSelectDialog::choose(int index) {
    const int id = _courses[index]->_id;
    // Without a current course the optional is empty and equals no id, so any choice counts as a
    // change.
    if (id == currentCourseId())
        return cancel();

    const auto course = CourseInfo::switchCourse(id);
    // No characters are fetched when the switch yields no course or the sample one.
    if (!course || course->_id == CourseInfo::kSampleCourseId) {
        _eventInfo.clear();
        endScene();
        return;
    }
    // From here on, leaving early still reports the new course, and unload knows that it has a
    // busy dialog to hide.
    _switchedTo = id;
    _eventInfo = id;
    Global::_so->set("pageId", 0);
    Global::alert("已切换到 " + course->_name);
    WaitingDlg::show(this, "正在加载课程信息...");
    fetchKnownCharacters(id);
}

void CourseSelectDialog::fetchKnownCharacters(int courseId) {
    // The teacher may leave before the reply comes, and it still counts.
    const Action close{this, [this] { endScene(); }};
    // The two callbacks have different owners: storing the reply belongs to the application run,
    // closing to this dialog. The same listener serves both outcomes, which takeKnownCharacters
    // tells apart by _retflg.
    const PostPHP::Listener done{Run::owner(), [courseId, close](const PostPHP* request) {
                                     takeKnownCharacters(courseId, *request);
                                     close();
                                 }};
    make<PostPHP>(done, done)->getEduSZL(courseId);
}

void CourseSelectDialog::cancel() {
    // A cancel during the fetch can't undo the switch, so it returns the new id and not
    // kUnchanged.
    _eventInfo = _switchedTo.value_or(kUnchanged);
    endScene();
}

void CourseSelectDialog::unload() {
    // Here and not on the reply, which may come when the busy dialog already serves another screen.
    if (_switchedTo)
        WaitingDlg::hide();
    ListChooser::unload();
}
