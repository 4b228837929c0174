/*
 * Runs each HTTP request as a transfer object, kept in a per-run list beside the network manager
 * they share. The public functions fill a request and give it to `begin`, which checks the address
 * and starts the transfer. Qt's signals become posted calls that take in bytes and judge the end.
 * A transfer that succeeds, fails or times out leaves through `finish`, which silences its
 * callbacks, drops the reply, posts the result and takes it off the list.
 */
#include "platform/io/Http.h"

#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/core/Run.h"
#include "platform/core/Trace.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

namespace {

// In milliseconds, and started again at each movement, so a slow but steady transfer is bounded
// only by its deadline.
constexpr int kPatience = 30'000;
// Once this much waits unread in a reply, Qt stops taking more from the connection. It also caps
// the piece copied to a file at a time.
constexpr qint64 kReadBuffer = 1 << 20;

struct ProxyChoice : QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (query.peerHostName() == "localhost" || QHostAddress(query.peerHostName()).isLoopback())
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

// Filled by designated initialisers, which must follow the order of the fields here.
struct Request {
    QString address;
    // Its presence, not its content, chooses POST over GET: an empty form is still posted.
    std::optional<QByteArray> formBody;
    /// Where the body goes; when empty, it is handed to `done`.
    QString path;
    Callback<void(Bytes)> done;
    Http::Progress progress;
    Http::Limits limits;
    Http::Accept accept;
    Http::Refused refused;
};

class Transfer : public Object {
public:
    Transfer(QNetworkAccessManager& manager, Request request);
    // Covers a transfer that is dropped from the list without having finished.
    ~Transfer() override { closeReply(); }

private:
    void send();
    bool closedUnanswered() const;
    bool statusIsGood() const;
    qint64 announcedSize() const;
    bool takeBytes();
    void onMoved();
    void onFinished();
    bool accepted();
    void finish(bool succeeded);
    void closeReply();

    Request _request;
    QNetworkAccessManager& _manager;
    std::unique_ptr<QNetworkReply> _reply;
    bool _sentAgain = false;
    // Present only for a download; otherwise the body gathers in `_body`.
    std::optional<Files::Draft> _file;
    QByteArray _body;
    QByteArray _chunk;
    // Counts body bytes of a good answer only. Zero therefore also tells the retry and the
    // deadline that no content has come.
    qint64 _received = 0;
    std::optional<Http::Refusal> _refusal;
    std::optional<Loop::Activity> _activity{std::in_place};
    Timer _timeOut;
    Timer _deadline;
};

struct Network {
    Network() { manager.setProxyFactory(new ProxyChoice); }
    ~Network() {
        // The replies must go before their manager, which would delete them a second time.
        transfers.clear();
        Object::collect();
    }

    // Declared before the transfers, which hold a reference to it, so that it is destroyed after
    // them.
    QNetworkAccessManager manager;
    std::vector<Ref<Transfer>> transfers;
};

Transfer::Transfer(QNetworkAccessManager& manager, Request request)
    : _request(std::move(request)), _manager(manager) {
    if (!_request.path.isEmpty())
        _file.emplace(_request.path);
    send();
    // Zero or less means no deadline. It is started once, here, so a request that is sent again
    // gets no extra time.
    if (_request.limits.deadline > 0)
        _deadline.once(_request.limits.deadline, {this, [this] {
                                                      // With no content received, the deadline is a plain
                                                      // failure and `refused` is not called.
                                                      if (_received > 0)
                                                          _refusal = Http::Refusal::TooSlow;
                                                      finish(false);
                                                  }});
}

void Transfer::send() {
    QNetworkRequest message{QUrl(_request.address)};
    // Unpacking on the way would hide a body that was cut short.
    message.setRawHeader("Accept-Encoding", "identity");
    if (_request.formBody)
        message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    _reply.reset(_request.formBody ? _manager.post(message, *_request.formBody) : _manager.get(message));
    _reply->setReadBufferSize(kReadBuffer);

    // Posted, so that nothing of ours runs, and no reply is deleted, inside Qt's signals.
    const auto moved = [this] { Loop::post({this, &Transfer::onMoved}); };
    QObject::connect(_reply.get(), &QNetworkReply::readyRead, moved);
    QObject::connect(_reply.get(), &QNetworkReply::uploadProgress, moved);
    QObject::connect(_reply.get(), &QNetworkReply::finished, [this] {
        Loop::post({this, &Transfer::onFinished});
    });
    _timeOut.once(kPatience, {this, [this] { finish(false); }});
}

bool Transfer::closedUnanswered() const {
    // An answer that got as far as its status line is not taken for an unanswered request, even
    // with no body.
    return _reply->error() == QNetworkReply::RemoteHostClosedError && _received == 0 &&
           !_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

bool Transfer::statusIsGood() const {
    // 204 / 100 is 2 and passes, 304 / 100 is 3 and does not. Without an answer the attribute
    // reads as 0.
    return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 2;
}

qint64 Transfer::announcedSize() const {
    // 0 when the server gives no length, so the comparisons with it then pass.
    return _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
}

bool Transfer::takeBytes() {
    const qint64 available = _reply->bytesAvailable();
    // The body of an error answer is thrown away but still drained: left in the bounded read
    // buffer, it could hold up the end of the reply.
    if (!statusIsGood()) {
        _reply->skip(available);
        return true;
    }
    // Refused before the bytes are taken in, so that what is held stays within the ceiling.
    if (_received + available > _request.limits.largest || announcedSize() > _request.limits.largest) {
        // With a ceiling of 8 MiB, 7.5 MiB held and 1 MiB waiting is refused, while exactly 8 MiB
        // passes. An announced length above the ceiling is refused before any of the body is kept.
        _refusal = Http::Refusal::TooLarge;
        return false;
    }
    // Upload progress also leads here, with nothing to read yet.
    if (available <= 0)
        return true;
    if (_file) {
        _chunk.resize(std::min(available, kReadBuffer));
        for (qint64 count; (count = _reply->read(_chunk.data(), _chunk.size())) > 0;) {
            _received += count;
            if (!_file->append(QByteArrayView(_chunk).first(count)))
                return false;
        }
        return true;
    }
    const qsizetype held = _body.size();
    // Grown by what is waiting, filled in place and cut back to what really came. A failed read
    // gives -1, which counts as 0 and restores the old length.
    _body.resize(held + available);
    const qint64 count = _reply->read(_body.data() + held, available);
    _body.resize(held + std::max<qint64>(count, 0));
    _received += std::max<qint64>(count, 0);
    return true;
}

void Transfer::onMoved() {
    if (!_request.done || !takeBytes())
        return finish(false);
    _activity->progressed();
    _timeOut.once(kPatience, {this, [this] { finish(false); }});
    // Upload progress keeps the transfer alive but is not reported, as nothing has been received.
    if (_received > 0)
        _request.progress(_received, announcedSize());
}

void Transfer::onFinished() {
    // A connection may close before its answer begins, as when the server ends one that it kept open and a
    // request was just sent on it; a request that only fetches is then sent once more.
    if (!_request.formBody && !_sentAgain && _request.done && closedUnanswered()) {
        _sentAgain = true;
        closeReply();
        return send();
    }
    // The order counts: the last bytes are taken in before the length is compared, and `accept`
    // sees the file before it gets its final name. With 1000 bytes announced and 900 received, the
    // result is a failure and the draft is dropped in `finish`.
    finish(_request.done && _reply->error() == QNetworkReply::NoError && statusIsGood() && takeBytes() &&
           _received >= announcedSize() && (!_file || (accepted() && _file->commit())));
}

bool Transfer::accepted() {
    // This also flushes the draft, so `accept` judges a file that holds every byte.
    const QString written = _file->written();
    return !written.isEmpty() && (!_request.accept || _request.accept(written));
}

void Transfer::finish(bool succeeded) {
    // The query and the user information are left out, as they may carry private values.
    if (!succeeded)
        trace("cannot fetch " + QUrl(_request.address).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
    // First, so that a timer or a posted call still waiting does not enter a transfer that has
    // ended.
    dropCallbacks();
    closeReply();
    // An uncommitted draft is deleted here, before `done` can run.
    _file.reset();
    _activity.reset();
    // Posted ahead of `done`, which keeps the promised order.
    if (!succeeded && _refusal && _request.refused)
        Loop::post({_request.refused.owner(),
                    [refused = _request.refused, refusal = *_refusal] { refused(refusal); }});
    // For a download the body is empty, and only the presence of a value tells success.
    const Bytes result = succeeded ? Bytes(_body) : std::nullopt;
    Loop::post({_request.done.owner(), [done = _request.done, result] { done(result); }});
    // Last, because the list may hold the last reference to this object; no member may be touched
    // after it.
    std::erase(perRun<Network>().transfers, this);
}

void Transfer::closeReply() {
    // Moved out first, so that a second call, as from the destructor after `finish`, finds nothing
    // to do.
    if (const auto reply = std::move(_reply)) {
        for (const auto signal :
             {SIGNAL(readyRead()), SIGNAL(uploadProgress(qint64, qint64)), SIGNAL(finished())})
            reply->disconnect(signal);
        // Aborting emits `finished`, which would post another `onFinished` had the signals not
        // been disconnected above.
        reply->abort();
    }
}

void begin(Request request) {
    // Qt would also serve "file:" and "data:" addresses, which a server must not be able to name.
    if (!Files::isAddress(request.address))
        return Loop::post({request.done.owner(), [done = request.done] { done(std::nullopt); }});
    auto& network = perRun<Network>();
    network.transfers.push_back(make<Transfer>(network.manager, std::move(request)));
}

} // namespace

void Http::get(const QString& address, Callback<void(Bytes)> done, Progress progress, Limits limits) {
    begin({.address = address, .done = std::move(done), .progress = std::move(progress), .limits = limits});
}

void Http::post(const QString& address, const Form& form, Callback<void(Bytes)> done, Limits limits,
                Progress progress, Refused refused) {
    // Names and values are both encoded, so that "&" or "=" in them cannot split a field: "a&b"
    // with "1 2" becomes "a%26b=1%202".
    QByteArrayList fields;
    for (const auto& [name, value] : form)
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    begin({.address = address,
           .formBody = fields.join('&'),
           .done = std::move(done),
           .progress = std::move(progress),
           .limits = limits,
           .refused = std::move(refused)});
}

void Http::download(const QString& address, const QString& path, Callback<void(bool)> done, Progress progress,
                    Limits limits, Accept accept) {
    begin({.address = address,
           .path = Files::resolve(path),
           .done = {done.owner(), [done](const Bytes& result) { done(result.has_value()); }},
           .progress = std::move(progress),
           .limits = limits,
           .accept = std::move(accept)});
}
