#include "dataserver/utils/LocalData.h"

#include "dataserver/model/CyLabModel.h"
#include "dataserver/model/HzModel.h"
#include "dataserver/model/LogModel.h"
#include "dataserver/model/MediaModel.h"
#include "dataserver/model/OrganizateModel.h"
#include "dataserver/model/RecordModel.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/LxDataUpdateUtil.h"
#include "frame/ui/Global.h"

namespace {

void forgetVersions() {
    Global::setDataVersion(0);
    Global::setMediaVersion(0);
    Global::setKscUnZip(false);
    for (int id = LxDataUpdateUtil::LX_HZ_DB; id <= LxDataUpdateUtil::LX_CY_LAB; ++id)
        Global::setLxDataVersion(id, 0);
}

void closeDatabases() {
    Global::_userInfo->unload();
    HzModel::unload();
    MediaModel::close();
    CyLabModel::close();
    LogModel::getInstansce().release();
}

/// The others open at their next use.
void reopenDatabases(int courseId) {
    HzModel::load();
    LogModel::getInstansce().openFile();
    OrganizateModel::load();
    // The choice of course may have gone with the progress, and only a login asks for it again.
    CourseInfo::switchCourse(courseId);
    Global::_userInfo->initHzStudyedInfo(true);
}

} // namespace

bool LocalData::wipe() {
    const int courseId = RecordModel::getInstance().getCurCourseId();
    // First, so that a deletion that is cut short is made good too.
    forgetVersions();
    closeDatabases();
    const bool deleted = AppFile::deleteDir(AppFile::getAppRoot());
    reopenDatabases(courseId);
    return deleted;
}
