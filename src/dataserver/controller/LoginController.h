#pragma once

#include "dataserver/controller/BaseController.h"

/// Signs the player in as an institution, by its code.
class LoginController : public BaseController {
public:
    using BaseController::BaseController;

    /// Without a code the saved one is sent, and the login then succeeds even when the server is out of
    /// reach.
    void login(const QString& account = {});
    /// Opens the dialog in which the teacher types a code.
    void sign();

private:
    void onReply(PostPHP* request, bool mayGoOffline);
    void onNoReply(bool mayGoOffline);
};
