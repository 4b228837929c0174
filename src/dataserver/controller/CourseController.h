#pragma once

#include "dataserver/controller/BaseController.h"

/// Fetches the institution's courses into the organisation database and makes sure that one is current.
class CourseController : public BaseController {
public:
    using BaseController::BaseController;

    /// Always ends with `initOrg` and the success callback, whatever the server does.
    void getOnlineCourse();
    /// Lists the courses in the user record. Without a current one, takes the first and has the teacher
    /// choose.
    void initOrg();

private:
    void onReply(const PostPHP* request);
    void finish();
};
