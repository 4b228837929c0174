#pragma once

#include <QDate>
#include <QStringList>

#include <memory>

/// The stand-in for the course server: it answers the four commands and serves a site's files on
/// loopback, from threads of its own, for as long as it exists.
class StandIn {
public:
    static constexpr int kDefaultPort = 8460;

    struct Options {
        QString site;
        /// Keeps the day of the first start and the uploaded logs; when empty, a temporary folder does.
        QString state;
        /// The server's date; when null, the machine's.
        QDate date;
        /// 0 picks a free one.
        int port = 0;
    };

    enum class Fault {
        None,
        Refuse,   ///< An error status.
        Stall,    ///< No answer until the fault is changed.
        CutShort, ///< Half of the announced body.
        Nonsense, ///< A page that is not what was asked for, with a status of success, as a sign-in page.
        Trickle,  ///< The announced body, a byte every 50 ms, until the fault is changed.
        Endless,  ///< A body without a length that never ends, as fast as it goes.
    };

    /// Listens when it returns. Throws `std::runtime_error` with what is wrong.
    explicit StandIn(const Options& options);
    ~StandIn();

    /// As in "http://127.0.0.1:8460".
    QString baseAddress() const;
    /// Applies to the requests whose path, or command, holds `only`.
    void setFault(Fault fault, const QString& only = {});
    /// Chooses what `Fault::Nonsense` sends.
    void setNonsense(const QByteArray& body);
    /// The latest paths and commands asked for since the last call.
    QStringList takeRequests();
    /// In milliseconds, the processor time of all the threads that have served any stand-in in this process,
    /// so that a measure of what runs beside it can leave them out.
    static double processorTime();

private:
    class Server;
    std::unique_ptr<Server> _server;
};
