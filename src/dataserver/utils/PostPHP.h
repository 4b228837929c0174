#pragma once

#include "dataserver/utils/Errand.h"
#include "platform/core/Clock.h"
#include "platform/io/Http.h"

#include <QJsonObject>
#include <QMap>

/// One command to the server. It calls exactly one of its two callbacks, and need not be held meanwhile.
class PostPHP : public Errand {
public:
    enum Status { INIT, LOADING, COMPLETE, IOERR };
    using Listener = Callback<void(PostPHP*)>;

    explicit PostPHP(Listener cb_ok = {}, Listener cb_fail = {});

    /// Sends the fields with `action`, by default to the command endpoint.
    void load(const QString& action, const QString& url = {});

    void LogIn_edu(const QString& account);
    void getKcListFromServer();
    void getEduSZL(int kcid);
    PostPHP* updateAppLog(const QString& uuid, const QString& log);

    QMap<QString, QString> _variables;
    /// For a valid reply, whatever its result code.
    Listener _fOkCallBack;
    /// For a transfer error, a time-out or an invalid reply.
    Listener _fErrCallBack;
    Status _status = INIT;
    QString _data;
    /// The reply, only while the callback runs.
    QJsonObject _jsonArray;
    /// The result code; -1 without a valid reply, and none for a valid reply that has no code.
    std::optional<int> _retflg = -1;

private:
    void finish(const Bytes& reply);

    /// Until the reply begins; then the transfer's deadline, fitted to its ceiling, holds.
    Timer _timeOut;
    std::optional<Http::Refusal> _refusal;
};
