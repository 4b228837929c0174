#pragma once

#include "dataserver/model/OrganizateModel.h"

/// The institution's courses, as they were stored when this was made.
struct OrgInfo {
    QList<std::shared_ptr<CourseInfo>> _courseArray = OrganizateModel::getCourseAll();
};
