/*
 * Runs transfers against small servers on this machine and checks two results of each: what was
 * reported, and what lies in the download folder afterwards. A case starts its transfers, then
 * drives them by settling the loop or advancing the clock, and last compares the reports gathered
 * in the fixture. The fixture's site offers one body of four million bytes, and most cases aim at
 * the same target file. The rule that runs through them is that a failed transfer reports false,
 * keeps the file that was there and leaves no partial one beside it.
 */
#include "platform/io/Http.h"

#include "platform/core/Loop.h"
#include "support/PlatformTest.h"
#include "support/Reports.h"
#include "support/SmallSite.h"

#include <QDir>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>

#include <list>

using namespace testing;
using Fault = StandIn::Fault;

namespace {

class HttpTest : public PlatformTest {
protected:
    // Hidden files are listed as well, so that a leftover partial file is noticed even under a
    // dotted name.
    QStringList downloads() const {
        return QDir(home.filePath("down")).entryList(QDir::Files | QDir::Hidden);
    }

    SmallSite site;
    const QByteArray content = QByteArray("0123456789").repeated(400'000);
    // Members are initialised in the order they are declared, and this line uses both the site and
    // the content, so it has to stay below them.
    const QString address = site.put("big.bin", content);
    const QString target = home.filePath("down/big.bin");
    Reports<bool> done;
};

TEST_F(HttpTest, StreamsADownloadWithProgress) {
    std::vector<qint64> received;
    Http::download(address, target, done, {Run::owner(), [&](qint64 count, qint64 total) {
                                               EXPECT_EQ(total, content.size());
                                               received.push_back(count);
                                           }});
    Loop::settle();
    EXPECT_THAT(done.all(), ElementsAre(true));
    EXPECT_TRUE(Files::read(target) == content);
    ASSERT_GT(received.size(), 1);
    // The first report must come before the whole body has arrived. A transfer that kept
    // everything and reported once at its end would fail here and on the line above.
    EXPECT_LT(received.front(), content.size());
}

TEST_F(HttpTest, AFailedDownloadLeavesTheOldFileAndNothingElse) {
    Files::write(target, "old");
    // Refuse and CutShort are settled one at a time, because the fault belongs to the server and
    // would otherwise change under a transfer still under way.
    for (const Fault fault : {Fault::Refuse, Fault::CutShort}) {
        site.server->setFault(fault);
        Http::download(address, target, done);
        Loop::settle();
    }
    site.server->setFault(Fault::None);
    const QString file = "file://" + site.folder.filePath("site/big.bin");
    // None of these four can be fetched: a page the site lacks, a file URL, an address with no
    // host, and https spoken to a port that answers plain http.
    for (const QString& wrong :
         {site.address("missing"), file, QString("http://"), QString(address).replace("http:", "https:")})
        Http::download(wrong, target, done);
    // This goes past the thirty seconds of silence after which a transfer gives up, so one that
    // merely hangs has also reported by now.
    Clock::advance(31'000);
    // From here on nobody answers at the address, which makes the last of the failures.
    site.server.reset();
    Http::download(address, target, done);
    Loop::settle();

    // Two faults, four wrong addresses and one missing server make seven reports, each of them
    // false.
    EXPECT_THAT(done.all(), AllOf(SizeIs(7), Each(false)));
    EXPECT_EQ(Files::read(target), "old");
    EXPECT_THAT(downloads(), ElementsAre("big.bin"));
}

TEST_F(HttpTest, HttpsTakesOnlyATrustedCertificateOfTheRightName) {
    QProcess openssl;
    openssl.start("openssl",
                  QProcess::splitCommand(u"req -x509 -newkey rsa:2048 -noenc -keyout - -subj /CN=test "
                                         "-addext subjectAltName=IP:127.0.0.1"));
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration serving = usual, trusting = usual;
    serving.setLocalCertificate(QSslCertificate(pem));
    serving.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    // The server asks for no certificate from its client; only the client's check of the server is
    // of interest here.
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);
    trusting.addCaCertificate(QSslCertificate(pem));

    // Every server listens to the end, so that no two share a port: a connection to a host and port keeps
    // the trust it was made with, and a later server given the same port would be taken for the same peer.
    std::list<QSslServer> servers;
    const auto fetchFrom = [&](const QString& host) {
        QSslServer& server = servers.emplace_back();
        server.setSslConfiguration(serving);
        EXPECT_TRUE(server.listen(QHostAddress(host)));
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
            QTcpSocket* client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [client] {
                client->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            });
        });
        // The reports pile up over all the fetches, so the wait is for one more than there were
        // before this one.
        const size_t earlier = done.all().size();
        Http::download(QString("https://%1:%2/").arg(host).arg(server.serverPort()), target, done);
        while (done.all().size() == earlier)
            Clock::advance(100);
    };
    fetchFrom("127.0.0.1");
    QSslConfiguration::setDefaultConfiguration(trusting);
    fetchFrom("127.0.0.2");
    fetchFrom("127.0.0.1");
    // The default configuration belongs to the whole process, so it is put back for the cases that
    // follow.
    QSslConfiguration::setDefaultConfiguration(usual);
    EXPECT_THAT(done.all(), ElementsAre(false, false, true));
}

TEST_F(HttpTest, GivesUpAfterThirtySecondsWithoutAByte) {
    site.server->setFault(Fault::Stall);
    Http::download(address, target, done);
    // The two steps enclose the limit: nothing is reported at 29.9 seconds, and the failure is
    // there at 30.1.
    Clock::advance(29'900);
    EXPECT_THAT(done.all(), IsEmpty());
    Clock::advance(200);
    EXPECT_THAT(done.all(), ElementsAre(false));
    EXPECT_THAT(downloads(), IsEmpty());
}

TEST_F(HttpTest, ABodyOverItsCeilingOrPastItsDeadlineFailsAndLeavesTheOldFile) {
    Files::write(target, "old");
    Reports<Bytes> kept;
    // The ceiling is 3,999,999 bytes for a body of 4,000,000, so a single byte too many has to
    // fail the transfer.
    const Http::Limits tight{.largest = content.size() - 1};
    Http::download(address, target, done, {}, tight);
    Http::get(address, kept, {}, tight);
    Loop::settle();

    // Neither ends by itself, and the clock goes on while they run.
    Loop::expectTrickles(true);
    site.server->setFault(Fault::Endless);
    Http::download(address, target, done, {}, {.largest = 4 << 20, .deadline = 0});
    // The loop stops at the second report, which the ceiling of 4,194,304 bytes must bring about,
    // or after 100 steps of 100 milliseconds if it never comes.
    for (int step = 0; step < 100 && done.all().size() < 2; ++step)
        Clock::advance(100);
    site.server->setFault(Fault::Trickle);
    // The ceiling equals the body here, so size cannot end this one. Still running at 59 seconds,
    // it has also outlived the thirty-second limit on silence, which leaves the deadline of 60
    // seconds to end it before 61.
    Http::download(address, target, done, {}, {.largest = content.size(), .deadline = 60'000});
    Clock::advance(59'000);
    EXPECT_EQ(done.all().size(), 2);
    Clock::advance(2000);
    Loop::expectTrickles(false);

    EXPECT_THAT(done.all(), ElementsAre(false, false, false));
    EXPECT_THAT(kept.all(), ElementsAre(std::nullopt));
    EXPECT_EQ(Files::read(target), "old");
    EXPECT_THAT(downloads(), ElementsAre("big.bin"));
}

TEST_F(HttpTest, ADownloadLostOnAClosedConnectionIsAskedForOnceMore) {
    // A server that closes so many connections as soon as a request comes, and answers on the next.
    const auto connectionsFor = [&](int closes) {
        QTcpServer server;
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* client = server.nextPendingConnection();
            // The choice is made once for each connection, when the lambda is created. With closes
            // at 2, connections 0 and 1 are closed and the third is answered.
            QObject::connect(client, &QTcpSocket::readyRead, [client, close = connections++ < closes] {
                client->readAll();
                if (close)
                    client->disconnectFromHost();
                else
                    client->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
            });
        });
        const size_t earlier = done.all().size();
        Http::download(QString("http://127.0.0.1:%1/").arg(server.serverPort()), target, done);
        while (done.all().size() == earlier)
            Clock::advance(100);
        return connections;
    };
    EXPECT_EQ(connectionsFor(2), 3);
    EXPECT_EQ(Files::read(target), "ok");
    // The bound counts connections, not requests. It matters that a server which closes every time
    // is left alone after a few, and that the file from the round before survives.
    EXPECT_LE(connectionsFor(1000), 4) << "not again and again";
    EXPECT_THAT(done.all(), ElementsAre(true, false));
    EXPECT_EQ(Files::read(target), "ok");
}

TEST_F(HttpTest, ATransferEndsWithItsOwnerOrTheRun) {
    // The temporary that takes the report is gone at the end of this statement, and the transfer
    // has to end with it.
    Http::download(address, target, Reports<bool>());
    Loop::settle();
    Http::download(address, target, done);
    // The run is restarted before the loop has been settled, so the transfer is cut off under way:
    // neither a report nor a file may follow.
    restartRun();
    Loop::settle();
    EXPECT_THAT(done.all(), IsEmpty());
    EXPECT_THAT(downloads(), IsEmpty());
}

} // namespace
