/*
 * Sends random keys to the app from four fixed seeds and demands, after each of four wander(250)
 * calls, that the child can still escape. The script path carries the process id and is printed
 * before the child exists.
 */
#include "soak/RandomInput.h"
#include "support/PlatformTest.h"

#include <QCoreApplication>
#include <QDir>

class RandomInputTest : public testing::TestWithParam<int> {};

TEST_P(RandomInputTest, BackAndWaitingLeadHomeFromWhereverItEnds) {
    const QString script =
        QDir::temp().filePath(QString("qiko-random-%1.txt").arg(QCoreApplication::applicationPid()));
    // Said beforehand, because a crash says nothing more.
    std::cout << "To replay: qiko-drive < " << script.toStdString() << ", with the options of its first line"
              << std::endl;
    RandomInput child({.application = Paths::app,
                       .site = Paths::site,
                       .size = {640, 400},
                       .seed = static_cast<quint64>(GetParam()),
                       .date = QDate(2026, 3, 18)},
                      script);
    for (int stretch = 0; stretch < 4; ++stretch) {
        child.wander(250);
        ASSERT_TRUE(child.escape()) << "trapped in " << child.driver().keyOwner().toStdString();
    }
    ASSERT_THAT(child.missing(), testing::IsEmpty());
    // Reached only when the assertions above held, since a fatal one returns from the body; a
    // failed run therefore keeps its script.
    QFile::remove(script);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, testing::Values(1, 2, 3, 4));
