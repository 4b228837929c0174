/*
 * Runs the probe program on a virtual screen, sends it keys and clicks through xdotool and
 * compares the lines it prints. The fixture waits for the probe's green before each test, so that
 * input finds a running window. Lines are consumed as they are read, so each check has to follow
 * the order in which the probe prints.
 */
#include "support/PlatformTest.h"
#include "support/VirtualScreen.h"

using testing::ElementsAre;

namespace {

// Must equal the colour with which the probe fills its root.
constexpr quint32 kGreen = 0x5BB56A;

QString probeProgram() {
    return QDir::cleanPath(QString(Paths::bin) + "/../tests/window-probe");
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Green in opposite corners shows that the window covers the screen and that its loop has
        // delivered the background result that paints it.
        ASSERT_TRUE(VirtualScreen::eventually([this] {
            return screen.pixel({0, 0}) == kGreen && screen.pixel({1023, 767}) == kGreen;
        }));
    }

    /// What the probe prints next, up to and with the line `last`.
    QStringList linesUpTo(const QString& last) {
        QStringList lines;
        // A timeout ends the loop and returns the lines so far, so a missing line fails the
        // comparison and does not hang the test. Data may arrive in part of a line, hence the
        // second canReadLine.
        while (!lines.endsWith(last) &&
               (probe.canReadLine() || probe.waitForReadyRead(VirtualScreen::kPatience.count()))) {
            if (probe.canReadLine())
                lines << probe.readLine().trimmed();
        }
        return lines;
    }

    QProcess& startProbe() { return screen.start(probeProgram()); }

    // Has to stand before probe: members are initialised in this order, and startProbe uses the
    // screen.
    VirtualScreen screen{{1024, 768}};
    QProcess& probe = startProbe();
};

TEST_F(WindowTest, AHeldKeyGivesRepeatsAndOneKeyUp) {
    screen.xdotool("keydown Right");
    for (int repeat = 0; repeat < 20; ++repeat)
        ASSERT_THAT(linesUpTo("keyDown 39"), ElementsAre("keyDown 39"));
    screen.xdotool("keyup Right key Return");

    QStringList rest = linesUpTo("keyUp 13");
    // How many repeats were still on their way when the key was released depends on timing, so
    // they are dropped before the order is compared.
    rest.removeAll("keyDown 39");
    EXPECT_THAT(rest, ElementsAre("keyUp 39", "keyDown 13", "keyUp 13"));
}

TEST_F(WindowTest, PassesOnKeysAndClicksAndEndsInOrderOnSigterm) {
    screen.xdotool("key --delay 100 Escape Escape Menu");
    EXPECT_EQ(linesUpTo("keyUp 16777234").count("keyUp 16777238"), 2);
    screen.xdotool("mousemove 300 200 click 1");
    EXPECT_THAT(linesUpTo("click 300 200"), ElementsAre("click 300 200"));

    probe.terminate();
    EXPECT_THAT(linesUpTo("close"), ElementsAre("close"));
    probe.waitForFinished(VirtualScreen::kPatience.count());
    EXPECT_EQ(probe.state(), QProcess::NotRunning);
    // SIGTERM has to lead to the close event and an ordinary return from main, not to death by the
    // signal.
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
}

TEST_F(WindowTest, ReleasesItsKeysWhenAnotherWindowTakesTheFocus) {
    const QString window = screen.xdotool("getwindowfocus").trimmed();
    screen.xdotool("keydown Up");
    linesUpTo("keyDown 38");
    // A second probe takes the focus while the key is still held. The first must report the key up
    // before it reports "deactivate".
    startProbe();
    QStringList lines = linesUpTo("deactivate");
    lines.removeAll("keyDown 38");
    EXPECT_THAT(lines, ElementsAre("keyUp 38", "deactivate"));

    screen.xdotool("keyup Up windowfocus " + window);
    EXPECT_THAT(linesUpTo("activate"), ElementsAre("activate"));
}

TEST_F(WindowTest, AWindowAtRestWakesOnTimeForATimerAndForATweenThatTheWorkerStarts) {
    // Skips lines until one starts with the word and returns the number after it: "timer 3004"
    // gives 3004. After a timeout the result is 0, which fails the check.
    const auto millisecondsOf = [this](const QString& word) {
        QString line;
        while (!line.startsWith(word + ' ') &&
               (probe.canReadLine() || probe.waitForReadyRead(VirtualScreen::kPatience.count())))
            line = probe.readLine().trimmed();
        return line.section(' ', 1).toInt();
    };
    screen.xdotool("key Down");
    // Neither late by much more than a frame or two, which a busy machine may add, nor, for a clock that
    // slept through the start, run in one go.
    EXPECT_NEAR(millisecondsOf("timer"), 3000, 400);
    EXPECT_NEAR(millisecondsOf("tween"), 1000, 400);
}

TEST(WindowPictureTest, TheFirstPictureHoldsWhatWasBeingReadWhenTheWindowOpened) {
    VirtualScreen screen({1024, 768}, VirtualScreen::Framebuffer::Mapped);
    // Taken once, before the program starts; the polling below relies on this image showing the
    // screen's memory as it changes.
    const QImage frame = screen.frame();
    screen.start(probeProgram());
    quint32 first = VirtualScreen::kGround;
    ASSERT_TRUE(VirtualScreen::eventually([&] {
        first = frame.pixel(512, 384) & 0xFFFFFF;
        return first != VirtualScreen::kGround;
    }));
    // The probe's colour is ready only after 200 milliseconds, so a window shown before that would
    // be caught here with another colour.
    EXPECT_EQ(first, kGreen);
}

} // namespace
