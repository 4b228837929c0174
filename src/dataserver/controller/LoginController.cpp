/*
 * Sends a code to the server and sorts the outcome into accepted, refused or unanswered. Whether
 * the code was typed or saved travels with both callbacks, because only a saved one may go on
 * offline.
 */
#include "dataserver/controller/LoginController.h"

#include "dataserver/ui/dialog/SignInDlg.h"
#include "dataserver/utils/LooseJson.h"
#include "dataserver/utils/PostPHP.h"

void LoginController::login(const QString& account) {
    const bool saved = account.isEmpty();
    if (saved && !Global::isCanLogin())
        return _listenerFaile({}, Refused);
    const auto request = make<PostPHP>();
    request->_fOkCallBack = {this, [this, saved](PostPHP* reply) { onReply(reply, saved); }};
    request->_fErrCallBack = {this, [this, saved] { onNoReply(saved); }};
    request->LogIn_edu(saved ? Global::getAccount() : account);
}

void LoginController::sign() {
    // A result without a request is reported as Unanswered with an empty message, so nothing is
    // shown.
    make<SignInDlg>(true)->startScene({this, [this](const QVariant& result) {
                                           if (const auto request = result.value<Ref<PostPHP>>())
                                               _listenerSuccess(request);
                                           else
                                               _listenerFaile({}, Unanswered);
                                       }});
}

void LoginController::onReply(PostPHP* request, bool mayGoOffline) {
    // This test comes first, so a refused code gets no offline login, not even a saved one.
    if (request->_retflg != 0)
        return _listenerFaile("登录失败", Refused);
    // A reply that names no institution must not take the place of the saved one.
    if (!LooseJson::number(request->_jsonArray.value("eid")))
        return onNoReply(mayGoOffline);
    Global::_userInfo->saveUserInfo(request->_jsonArray);
    _listenerSuccess(request);
}

void LoginController::onNoReply(bool mayGoOffline) {
    // The saved record is loaded in both cases, but a typed code still reports failure because the
    // server has not confirmed it.
    Global::_userInfo->loadOffline();
    if (mayGoOffline)
        _listenerSuccess(nullptr);
    else
        _listenerFaile("无法连接服务器，请检查网络后重试", Unanswered);
}
