/*
 * Runs a StandIn in a process of its own until SIGINT or SIGTERM arrives. The address goes out
 * once the server listens, so a parent can wait for that line and learn from it which port was
 * picked.
 */
#include "server/StandIn.h"

#include <QCommandLineParser>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kUsageError = 2;

int serveUntilStopped(const StandIn::Options& options) {
    // Blocked before any thread starts, so that only this one hears them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const StandIn server(options);
    std::puts(qUtf8Printable(server.baseAddress()));
    // Into a pipe, stdout is fully buffered; without the flush a waiting parent would not see the
    // address until exit.
    std::fflush(stdout);
    int received = 0;
    // Gives 0 once a signal is taken, which becomes the exit status; the server is destroyed on
    // the way out.
    return sigwait(&stops, &received);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Stands in for the course server, on loopback. Prints its base address.");
    parser.addHelpOption();
    parser.addOptions({
        {"site", "The folder to serve.", "DIR"},
        {"port", "The port; 0 picks a free one.", "N", QString::number(StandIn::kDefaultPort)},
        {"state", "Where the day of the first start and the uploaded logs are kept.", "DIR"},
    });
    parser.process(application);

    bool isPort = false;
    // 70000, -1 or a word leaves `isPort` false and ends in the usage line.
    const int port = parser.value("port").toUShort(&isPort);
    if (!parser.isSet("site") || !isPort || !parser.positionalArguments().isEmpty()) {
        std::fputs("usage: qiko-server --site DIR [--port N] [--state DIR]\n", stderr);
        return kUsageError;
    }
    try {
        return serveUntilStopped(
            {.site = parser.value("site"), .state = parser.value("state"), .port = port});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qiko-server: %s\n", error.what());
        return 1;
    }
}
