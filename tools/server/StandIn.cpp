/*
 * Runs an HTTP server on the local machine that answers commands through `Commands`, serves files
 * through `Site` and can spoil its replies on purpose. Every request passes through `respond`,
 * which has `admit` note it and then sends the proper reply or acts out the fault in force. The
 * fault is shared by the caller and the serving threads under one lock, and the endless faults
 * keep looking at it, so changing it releases them. Apart from that, a record for the whole
 * process adds up the processor time of the serving threads.
 */
#include "server/StandIn.h"

#include "server/Commands.h"
#include "server/Site.h"

#include <QDir>
#include <QTemporaryDir>

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <pthread.h>
#include <set>
#include <thread>

namespace {

constexpr auto kHost = "127.0.0.1";
constexpr auto kEndpoint = "/app/qiko/v3/applink_v3.php";
constexpr int kRequestsRemembered = 1000;
constexpr size_t kLargestUpload = 8 << 20;
constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;
constexpr auto kTrickleStep = std::chrono::milliseconds(50);
constexpr size_t kEndlessChunk = 64 << 10;

struct Reply {
    QByteArray body;
    const char* type;
};

// Read here, because the library refuses forms of more than 8 KB, which a month's log is.
Commands::Fields readForm(const httplib::ContentReader& read) {
    std::string body;
    // Returning false ends the reading as soon as more than 8 MiB have arrived.
    read([&](const char* bytes, size_t count) { return body.append(bytes, count).size() <= kLargestUpload; });
    Commands::Fields fields;
    // The order matters: plus signs turn into blanks and the fields are split before anything is
    // decoded, so an encoded "%2B" or "%26" inside a value survives. "a+b=1%2B2" gives the field
    // "a b" with the value "1+2". Parts without a name or an equals sign are dropped.
    for (const QByteArray& field : QByteArray::fromStdString(body).replace('+', ' ').split('&')) {
        if (const qsizetype sign = field.indexOf('='); sign > 0)
            fields[QByteArray::fromPercentEncoding(field.first(sign))] =
                QByteArray::fromPercentEncoding(field.sliced(sign + 1));
    }
    return fields;
}

/// Announces the whole body and sends `count` bytes of it.
void send(httplib::Response& response, const Reply& reply, qsizetype count) {
    if (reply.body.isEmpty())
        return response.set_content("", reply.type);
    // The provider runs after the handler has returned, so it holds its own copy of the reply.
    response.set_content_provider(
        reply.body.size(), reply.type, [reply, count](size_t offset, size_t length, httplib::DataSink& sink) {
            // For a body of 100 bytes and a `count` of 50, the library asks for 100 and gets 50.
            // The part is then shorter than asked for, false is returned, and the connection
            // breaks off before the announced length is reached.
            const QByteArray part =
                reply.body.first(count).mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(length));
            return sink.write(part.constData(), part.size()) && std::cmp_equal(part.size(), length);
        });
}

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // 2 seconds and 500,000,000 nanoseconds give 2500.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The threads that serve, those that run and the time of those that have ended.
struct Servers {
    // Guards both fields together: a thread's time counts either through `running` or in `ended`,
    // never in both.
    std::mutex guard;
    std::set<clockid_t> running;
    double ended = 0;
};

Servers& servers() {
    static Servers all;
    return all;
}

/// Counts the calling thread among those that serve, until it ends.
void countAsServing() {
    struct Serving {
        clockid_t clock{};
        Serving() {
            // The clock's id lets `processorTime` read this thread's time from another thread.
            pthread_getcpuclockid(pthread_self(), &clock);
            const std::lock_guard lock(servers().guard);
            servers().running.insert(clock);
        }
        ~Serving() {
            const std::lock_guard lock(servers().guard);
            // The id is of no use once the thread is gone, so it is removed here and the thread's
            // final time is added to the sum.
            servers().running.erase(clock);
            servers().ended += milliseconds(CLOCK_THREAD_CPUTIME_ID);
        }
    };
    // Built on a thread's first call and destroyed when that thread ends; further calls on it do
    // nothing.
    thread_local const Serving serving;
}

/// The library's pool, with its threads counted as serving.
class CountedPool : public httplib::ThreadPool {
public:
    using ThreadPool::ThreadPool;

    void enqueue(std::function<void()> task) override {
        // The pool starts its threads itself, so each one is counted from inside its first task.
        ThreadPool::enqueue([task = std::move(task)] {
            countAsServing();
            task();
        });
    }
};

} // namespace

class StandIn::Server {
public:
    explicit Server(const Options& options)
        : _site(options.site),
          _commands(_site, options.state.isEmpty() ? _scratch.emplace().path() : options.state,
                    options.date) {
        // The routes must be there before the port is opened, or an early request would find none.
        route();
        listen(options.port);
    }

    ~Server() {
        // Lifting the fault comes first: a stalled or endless request would otherwise keep its
        // thread busy and hold up the end of the server.
        setFault(Fault::None, {});
        _http.stop();
        _listener.join();
    }

    QString baseAddress() const { return QString("http://%1:%2").arg(kHost).arg(_port); }

    void setFault(Fault fault, const QString& only) {
        const std::lock_guard lock(_guard);
        _fault = fault;
        _only = only;
        // Every waiting request checks again, since the new fault or the new name may concern it.
        _faultChanged.notify_all();
    }

    void setNonsense(const QByteArray& body) {
        const std::lock_guard lock(_guard);
        _nonsense = body;
    }

    std::string nonsense() {
        // A copy is handed out, because the body may be replaced as soon as the lock is released.
        const std::lock_guard lock(_guard);
        return _nonsense.toStdString();
    }

    QStringList takeRequests() {
        const std::lock_guard lock(_guard);
        return std::exchange(_requests, {});
    }

private:
    void route() {
        _http.Post(kEndpoint, [this](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
            // A multipart form is not read; it has no action and is answered as an unknown
            // command.
            const auto fields = request.is_multipart_form_data() ? Commands::Fields() : readForm(read);
            respond(fields["action"], response, [&] {
                return Reply{_commands.answer(fields), "text/plain; charset=utf-8"};
            });
        });
        _http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const QString path = QString::fromStdString(request.path);
            // The tidied path serves only for the journal and for choosing the fault, so
            // "/a//b.mp3" is noted as "/a/b.mp3". The file is looked up by the path as it came.
            respond(QDir::cleanPath(path), response, [&] { return fileAt(path); });
        });
    }

    void listen(int port) {
        // A connection that was kept open would hold up the end of the server.
        _http.set_keep_alive_max_count(1);
        _http.set_keep_alive_timeout(1);
        _http.set_tcp_nodelay(true);
        // The library's default would let a second server share the port unnoticed.
        _http.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // Port 0 lets the system choose a free one. Binding happens on the caller's thread, so a
        // failure can be thrown from the constructor, before there is a listener to join.
        _port = port == 0 ? _http.bind_to_any_port(kHost) : _http.bind_to_port(kHost, port) ? port : -1;
        if (_port < 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(port));
        _http.new_task_queue = [] { return new CountedPool(CPPHTTPLIB_THREAD_POOL_COUNT); };
        _listener = std::thread([this] {
            // The listener's own work counts as serving, too.
            countAsServing();
            _http.listen_after_bind();
        });
        // Until then a stop would go unnoticed.
        while (!_http.is_running())
            std::this_thread::yield();
    }

    std::optional<Reply> fileAt(const QString& path) const {
        const auto file = _site.find(path);
        auto bytes = file ? readFile(*file) : std::nullopt;
        if (!bytes)
            return std::nullopt;
        // Only lists, descriptors and pages are altered. The address is filled in when asked for,
        // as the port is known only after binding.
        if (Site::namesAddresses(*file))
            bytes->replace("{base}", baseAddress().toUtf8());
        return Reply{*bytes, Site::contentType(*file)};
    }

    /// Notes the request, and holds it for as long as it is to stall.
    Fault admit(const QString& name) {
        std::unique_lock lock(_guard);
        // Noted before the wait, so a request that stalls already shows in the journal.
        _requests.append(name);
        if (_requests.size() > kRequestsRemembered)
            _requests.removeFirst();
        // Looked up anew at every waking, so a change of `_only` alone can release a request. An
        // empty `_only` matches every name.
        const auto fault = [&] { return name.contains(_only) ? _fault : Fault::None; };
        _faultChanged.wait(lock, [&] { return fault() != Fault::Stall; });
        // A request that leaves the stall meets the fault then in force: after a change to
        // `Refuse` it is refused.
        return fault();
    }

    bool faultIs(Fault fault) {
        const std::lock_guard lock(_guard);
        return _fault == fault;
    }

    /// Either goes on until the fault is changed, so that the server can stop.
    void trickle(httplib::Response& response, const Reply& reply) {
        // One byte every 50 milliseconds makes 20 a second, so a body of 1000 bytes takes about 50
        // seconds.
        response.set_content_provider(
            reply.body.size(), reply.type, [this, reply](size_t offset, size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(kTrickleStep);
                return faultIs(Fault::Trickle) && sink.write(reply.body.constData() + offset, 1);
            });
    }

    void pour(httplib::Response& response, const char* type) {
        // Sent in chunks, because a body without an end has no length to announce.
        response.set_chunked_content_provider(type, [this](size_t, httplib::DataSink& sink) {
            static const std::string junk(kEndlessChunk, 'x');
            return faultIs(Fault::Endless) && sink.write(junk.data(), junk.size());
        });
    }

    // `produce` runs only when its result is needed. Under `Endless`, `Refuse` and `Nonsense` a
    // command therefore has no effect, and an uploaded log is not kept. What is missing gives 404
    // even when it should trickle or be cut short, and an empty body is sent normally under
    // `Trickle`.
    void respond(const QString& name, httplib::Response& response,
                 const std::function<std::optional<Reply>()>& produce) {
        const Fault fault = admit(name);
        if (fault == Fault::Endless)
            return pour(response, "application/octet-stream");
        if (fault == Fault::Refuse)
            response.status = kUnavailable;
        else if (fault == Fault::Nonsense)
            response.set_content(nonsense(), "text/html");
        else if (const auto reply = produce(); reply && fault == Fault::Trickle && !reply->body.isEmpty())
            trickle(response, *reply);
        else if (reply)
            send(response, *reply, fault == Fault::CutShort ? reply->body.size() / 2 : reply->body.size());
        else
            response.status = kNotFound;
    }

    // Declared before `_commands`, whose construction may create this folder and uses its path; it
    // is also removed only after the commands are gone.
    std::optional<QTemporaryDir> _scratch;
    Site _site;
    Commands _commands;
    httplib::Server _http;
    int _port = 0;
    std::thread _listener;

    // Guards the fault, its name filter, the nonsense and the journal.
    std::mutex _guard;
    std::condition_variable _faultChanged;
    Fault _fault = Fault::None;
    QString _only;
    QByteArray _nonsense = "<html><body>Please sign in to this network.</body></html>";
    QStringList _requests;
};

StandIn::StandIn(const Options& options) : _server(std::make_unique<Server>(options)) {}

// Defined here, where `Server` is complete, as deleting it requires.
StandIn::~StandIn() = default;

QString StandIn::baseAddress() const {
    return _server->baseAddress();
}

void StandIn::setFault(Fault fault, const QString& only) {
    _server->setFault(fault, only);
}

void StandIn::setNonsense(const QByteArray& body) {
    _server->setNonsense(body);
}

QStringList StandIn::takeRequests() {
    return _server->takeRequests();
}

double StandIn::processorTime() {
    const std::lock_guard lock(servers().guard);
    double time = servers().ended;
    for (const clockid_t clock : servers().running)
        time += milliseconds(clock);
    return time;
}
