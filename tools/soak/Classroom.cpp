/*
 * Steers a player process through its standard input, one command a line, reads a JSON answer to
 * each, and then examines the databases it left in the home folder. Lessons add the characters
 * they saw to one set, and the check subtracts from it what the databases record. Home, server and
 * set outlast each player, so a later check also covers earlier lessons. A power cut is a deadline
 * that runs out: the exception unwinds the player object, whose destructor kills the process.
 */
#include "soak/Classroom.h"

#include "dataserver/utils/ChineseText.h"
#include "platform/io/Sql.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>

using namespace std::chrono_literals;

namespace {

// Given to server and player alike, so that they agree on the day whatever the machine's clock
// says.
const QDate kDate(2026, 3, 18);
constexpr auto kPatience = 240s;
constexpr int kCards = 5;

[[noreturn]] void fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

// Folders lose the permission as well as files, so nothing can be created or renamed in them
// either.
void setWritable(const QString& folder, bool writable) {
    QProcess::execute("chmod", {"-R", writable ? "u+w" : "a-w", folder});
}

/// In the child, before the program starts.
void spoilDisk(Classroom::Disk disk) {
    // With a limit of 0, writes to regular files fail with EFBIG, while the pipes that carry the
    // answers go on working. SIGXFSZ would kill the player by default; ignoring it outlasts the
    // exec.
    if (disk == Classroom::Disk::Full) {
        constexpr rlimit kNoRoom{0, 0};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &kNoRoom);
    } else if (disk == Classroom::Disk::ReadOnly) {
        // Root would write all the same; anyone else has nothing to drop.
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    }
}

/// A player in another process.
class RemotePlayer {
public:
    struct PowerCut {};
    /// A command was answered with an error, such as a scene that never came.
    struct Stuck : std::runtime_error {
        using runtime_error::runtime_error;
    };

    // One deadline covers the player's whole life, not each command: a cut after 3000 ms comes 3 s
    // after this line, and without a cut all commands together have 240 s.
    RemotePlayer(const QString& drive, const QString& home, const QString& server,
                 const Classroom::Mishap& mishap)
        : _cuts(mishap.powerCutAfter), _deadline(mishap.powerCutAfter.value_or(kPatience)) {
        _process.setChildProcessModifier([disk = mishap.disk] { spoilDisk(disk); });
        _process.start(drive, {"--home", home, "--server", server, "--date", kDate.toString(Qt::ISODate)});
    }

    // SIGKILL leaves the player no chance to flush or close anything, as a power cut would.
    // Waiting for its end ensures that it no longer writes when the databases are opened.
    ~RemotePlayer() {
        _process.kill();
        _process.waitForFinished();
    }

    /// Commands are separated by ";".
    void run(const QString& script) {
        for (const QString& command : script.split(';')) {
            _process.write(command.toUtf8() + '\n');
            while (!_process.canReadLine()) {
                // False on a time-out as well as when the process has ended; `giveUp` tells them
                // apart.
                if (!_process.waitForReadyRead(static_cast<int>(_deadline.remainingTime())))
                    giveUp();
            }
            _answer = QJsonDocument::fromJson(_process.readLine()).object();
            if (_answer.contains("error"))
                throw Stuck(_answer["error"].toString().toStdString());
        }
    }

    void logIn() {
        run("wait 5000; press ok; until MainScene; wait 2000");
        run(scene() == "CourseSelectDialog" ? "press ok; wait 5000; until MainScene" : "wait 5000");
    }

    // The end of its input tells the player to exit by itself. A status other than 0 is reported
    // as a crash.
    void shutDown() {
        _process.closeWriteChannel();
        if (!_process.waitForFinished(static_cast<int>(_deadline.remainingTime())) ||
            _process.exitStatus() != QProcess::NormalExit || _process.exitCode() != 0)
            giveUp();
    }

    QString scene() const { return _answer["scenes"].toVariant().toStringList().join(' ').section(' ', -1); }
    QStringList texts() const { return _answer["texts"].toVariant().toStringList(); }

private:
    // The state is looked at first, so a player that ended by itself counts as crashed even when a
    // cut was planned. Only one still running at its deadline is cut or hangs.
    [[noreturn]] void giveUp() {
        if (_process.state() == QProcess::NotRunning)
            fail("the player crashed: " + _process.readAllStandardError());
        if (!_cuts)
            fail("the player hangs");
        throw PowerCut();
    }

    QProcess _process;
    bool _cuts;
    QDeadlineTimer _deadline;
    QJsonObject _answer;
};

void showCards(RemotePlayer& player, int lesson, QSet<QString>& shown) {
    player.logIn();
    player.run("press ok; until CourseMainScene; wait 700; " + QString("press right; ").repeated(lesson) +
               "press ok; wait 1000; press ok; until HzScene; wait 100");
    for (int card = 0; card < kCards && player.scene() == "HzScene"; ++card) {
        for (const QString& text : player.texts()) {
            // Inserted as soon as it is seen, so a cut later in the lesson still leaves this
            // character to be checked.
            if (text.size() == 1 && isChinese(text.front()))
                shown.insert(text);
        }
        player.run("wait 1000; press up; press up; press ok; wait 100");
    }
    if (shown.isEmpty())
        throw RemotePlayer::Stuck("no card showed its character");
}

/// Checks a database, and gives the characters that it records as studied.
QSet<QString> inspect(const QString& path) {
    Sql::Database database;
    const auto verdict =
        database.open(path, Sql::Mode::Create) ? database.run("PRAGMA integrity_check") : std::nullopt;
    if (!verdict || verdict->empty() || verdict->front().firstValue() != "ok")
        fail(path + " is damaged");

    QSet<QString> studied;
    // Other databases are checked for damage only.
    if (!QFileInfo(path).fileName().startsWith("user"))
        return studied;
    for (const Sql::Row& table :
         database.run("SELECT name FROM sqlite_master WHERE type = 'table'").value_or(Sql::Rows())) {
        for (const Sql::Row& row : database.run("SELECT * FROM " + table.text("name")).value_or(Sql::Rows()))
            studied.insert(row.text("hz"));
    }
    return studied;
}

} // namespace

Classroom::Classroom(QString drive, const QString& site)
    : _drive(std::move(drive)), _server({.site = site, .date = kDate}) {}

std::chrono::milliseconds Classroom::giveLesson(int lesson, const Mishap& mishap) {
    const bool soundDisk = mishap.disk == Disk::Sound;
    setWritable(_home.path(), mishap.disk != Disk::ReadOnly);
    // Also runs when an exception leaves, so that later lessons can write and the temporary folder
    // can be deleted.
    const auto restore = qScopeGuard([this] { setWritable(_home.path(), true); });

    QElapsedTimer stopwatch;
    stopwatch.start();
    try {
        RemotePlayer player(_drive, _home.path(), _server.baseAddress(), mishap);
        try {
            QSet<QString> unrecorded;
            // With a spoilt disk nothing shown can be demanded back, so those characters go to a
            // set that is dropped.
            showCards(player, lesson, soundDisk ? _shown : unrecorded);
        } catch (const RemotePlayer::Stuck&) {
            // A spoilt disk excuses a command that fails, but not a crash or a hang: `shutDown`
            // must still succeed.
            if (soundDisk)
                throw;
        }
        player.shutDown();
    } catch (const RemotePlayer::PowerCut&) {
        // The player is killed as it goes out of scope.
    }
    return std::chrono::milliseconds(stopwatch.elapsed());
}

void Classroom::checkNothingIsLost() {
    // The player starts once more before the files are examined, so it can first put right what a
    // cut left half done.
    RemotePlayer player(_drive, _home.path(), _server.baseAddress(), {});
    player.logIn();
    player.shutDown();

    QDirIterator drafts(_home.path(), {".qiko-draft-*"}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
    if (drafts.hasNext())
        fail("left behind: " + drafts.next());

    // If 山 and 水 were shown and the databases together hold 山, 水 remains and is reported.
    QSet<QString> forgotten = _shown;
    for (QDirIterator files(_home.path(), {"*.db"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        forgotten -= inspect(files.next());
    if (!forgotten.isEmpty())
        fail("forgotten: " + forgotten.values().join(' '));
}
