/*
 * Sends one command as a form and sorts the reply into success or failure. The command methods put
 * their fields into _variables and call load, which posts them; the reply or the time-out then
 * ends in finish, which sets _status, _data and _retflg before it calls a listener. _status leaves
 * INIT for good, so an object serves a single load.
 */
#include "dataserver/utils/PostPHP.h"

#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/LooseJson.h"
#include "frame/ui/Global.h"

namespace {

constexpr int kTimeOut = 15'000;

/// The server puts exactly two characters before the object; a hotel's login page does not.
bool hasReplyForm(const QString& text) {
    // Two line breaks and then {"RES_NUMS":1} pass; a brace at index 0, or a line break after the
    // last brace, fails.
    return text.indexOf('{') == 2 && text.endsWith('}');
}

} // namespace

PostPHP::PostPHP(Listener cb_ok, Listener cb_fail)
    : _fOkCallBack(std::move(cb_ok)), _fErrCallBack(std::move(cb_fail)) {}

void PostPHP::load(const QString& action, const QString& url) {
    if (_status != INIT)
        return;
    if (!action.isEmpty())
        _variables["action"] = action;
    Http::Form form;
    for (const auto& [name, value] : _variables.asKeyValueRange())
        form.append({name, value});

    beginErrand();
    _status = LOADING;
    Http::post(url.isEmpty() ? Global::STR_APPLINK_URL() : url, form, {this, &PostPHP::finish},
               Ceilings::kCommandReply, {this, [this](qint64, qint64) { _timeOut.stop(); }},
               {this, [this](Http::Refusal refusal) { _refusal = refusal; }});
    _timeOut.once(kTimeOut, {this, [this] { finish(std::nullopt); }});
}

void PostPHP::LogIn_edu(const QString& account) {
    _variables["issn"] = account;
    if (const QString uuid = Global::getUUId(); !uuid.isEmpty())
        _variables["uuid"] = uuid;
    load("LogIn_edu");
}

void PostPHP::getKcListFromServer() {
    _variables["eid"] = QString::number(Global::_userInfo->_id);
    load("getAllKCInfo_edu_v3");
}

void PostPHP::getEduSZL(int kcid) {
    _variables["kcid"] = QString::number(kcid);
    load("getEduSZL");
}

PostPHP* PostPHP::updateAppLog(const QString& uuid, const QString& log) {
    // This overwrites fields of the same name and keeps the others that the caller has set.
    _variables.insert({{"uuid", uuid}, {"eid", QString::number(Global::_userInfo->_id)}, {"logdata", log}});
    load("saveEduLog_v2");
    return this;
}

void PostPHP::finish(const Bytes& reply) {
    endErrand();
    _variables.clear();
    _data = QString::fromUtf8(reply.value_or(QByteArray()));
    // The parser gets the reply with its two leading characters, so they must be JSON white space.
    const QJsonValue parsed = hasReplyForm(_data) ? LooseJson::parse(reply) : QJsonValue();
    _status = parsed.isObject() ? COMPLETE : IOERR;
    if (_status == COMPLETE) {
        _jsonArray = parsed.toObject();
        _retflg = LooseJson::number(parsed["RES_NUMS"]);
    }
    (_status == COMPLETE ? _fOkCallBack : _fErrCallBack)(this);
    // Emptied once the listener returns, so a listener that needs the object later has to copy it.
    _jsonArray = {};
    // After the caller's own message, which this one makes clearer.
    if (_refusal == Http::Refusal::TooLarge)
        Global::alert("服务器发来的数据太大，无法读取");
    else if (_refusal == Http::Refusal::TooSlow)
        Global::alert("网络太慢，服务器的数据没有收完，请稍后再试");
}
