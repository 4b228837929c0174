/*
 * Starts the built programs as separate processes and judges them from outside, by screen pixels,
 * exit codes and output. The DriverTest at the end drives the player through the test fixture
 * instead and checks key repeat and restart. The process tests share program() for the path and
 * exitCodeOf() for a bounded wait.
 */
#include "support/PlayerTest.h"
#include "support/VirtualScreen.h"

#include "platform/core/Clock.h"
#include "platform/display/Display.h"

#include <QJsonDocument>

namespace {

QString program(const QString& name) {
    return QString(Paths::bin) + '/' + name;
}

// Gives -1 for a process that crashed or is still running when the patience ends, so neither can
// be taken for a normal exit code.
int exitCodeOf(QProcess& process) {
    process.waitForFinished(VirtualScreen::kPatience.count());
    const bool ended =
        process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    return ended ? process.exitCode() : -1;
}

TEST(ProgramsTest, ThePlayerFillsOrLetterboxesEveryScreenAndEndsOnSigterm) {
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        const QTemporaryDir home;
        VirtualScreen screen(size);
        QProcess& player = screen.start(program("qiko"), {"--home", home.path()});
        // A screen of another shape gets black bands above and below the picture, and none of nearly its
        // shape.
        const int band = (size.height() - size.width() * 720 / 1280) / 2;
        const int middle = size.width() / 2;
        const auto isBlack = [&](int y) { return screen.pixel({middle, y}) == 0; };
        // The bands are 0, 96 and 40 rows for the three sizes. At 1024x768 rows 48 and 719 must be
        // black, and rows 98 and 669, just inside the picture, must not. The corners must no
        // longer show the bare ground. It is polled because the player needs time to draw.
        EXPECT_TRUE(VirtualScreen::eventually([&] {
            return screen.pixel({0, 0}) != VirtualScreen::kGround &&
                   screen.pixel({size.width() - 1, size.height() - 1}) != VirtualScreen::kGround &&
                   isBlack(band / 2) == (band > 0) && isBlack(size.height() - 1 - band / 2) == (band > 0) &&
                   !isBlack(band + 2) && !isBlack(size.height() - 3 - band);
        }));
        player.terminate();
        EXPECT_EQ(exitCodeOf(player), 0);
    }
}

TEST(ProgramsTest, MalformedSettingsStopTheStart) {
    const QTemporaryDir home;
    const QString config = home.filePath("bad.ini");
    ASSERT_TRUE(Files::write(config, "[server]\nbase = nowhere\n"));
    QProcess player;
    player.start(program("qiko"), {"--home", home.path(), "--config", config});
    EXPECT_EQ(exitCodeOf(player), 1);
    EXPECT_THAT(player.readAllStandardError().toStdString(), testing::ContainsRegex("bad.ini.*base"));
}

TEST(ProgramsTest, TheDriverAnswersEveryCommandAndRefusesBadOnes) {
    QProcess drive;
    drive.start(program("qiko-drive"), QStringList());
    // The comment and the blank line get no answer; the seven lines after them get one each, and a
    // refused one does not stop those that follow.
    drive.write("# a comment\n\nwait 100\npress sideways\nwait soon\nhold ok\ndance\nuntil Nowhere\nstate\n");
    drive.closeWriteChannel();
    ASSERT_EQ(exitCodeOf(drive), 0);

    QList<bool> results;
    while (drive.canReadLine()) {
        const QJsonObject answer = QJsonDocument::fromJson(drive.readLine()).object();
        results << answer["ok"].toBool();
        // An answer carries an error exactly when it is not ok.
        EXPECT_NE(results.last(), answer.contains("error"));
    }
    EXPECT_THAT(results, testing::ElementsAre(true, false, false, false, false, false, true));
}

using DriverTest = PlayerTest;

TEST_F(DriverTest, AHeldKeyRepeatsAndARestartIsAFreshRun) {
    driver();
    int downs = 0;
    int ups = 0;
    Display::root().addEventListener(KeyEvent::DOWN, Run::owner(), [&] { ++downs; });
    Display::root().addEventListener(KeyEvent::UP, Run::owner(), [&] { ++ups; });
    driver().hold(Key::Left, 1000);
    // The time is simulated: it stands at exactly the length of the hold.
    EXPECT_EQ(Clock::now(), 1000);
    EXPECT_EQ(downs, 11);

    restart();
    press("left");
    // The one release counted is that of the hold. The press after the restart must not reach the
    // listeners of the earlier run.
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(driver().exited());
    // Whether the content is complete is the journeys' concern.
    takeMissing();
}

} // namespace
