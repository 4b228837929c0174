/*
 * Puts a device through power cuts, a read-only disk and a full disk during lessons, and has its
 * Classroom check that nothing is lost.
 */
#include "soak/Classroom.h"
#include "support/PlatformTest.h"

class MishapTest : public PlatformTest {
protected:
    Classroom box{QString(Paths::bin) + "/qiko-drive", Paths::site};
};

TEST_F(MishapTest, PowerCutsInTheFirstUpdateAndInStudyLoseNothing) {
    // Measured with a Classroom of its own, so that box still has its first update ahead when the
    // cut comes.
    const auto lesson = Classroom(QString(Paths::bin) + "/qiko-drive", Paths::site).giveLesson(0, {});
    for (const int percent : {30, 60})
        box.giveLesson(0, {.powerCutAfter = lesson * percent / 100});
    box.checkNothingIsLost();
    box.giveLesson(2, {.powerCutAfter = box.giveLesson(1, {}) * 9 / 10});
    box.checkNothingIsLost();
}

TEST_F(MishapTest, AFullDiskAndAReadOnlyHomeDamageNothing) {
    const auto giveHinderedLessons = [this] {
        for (const auto disk : {Classroom::Disk::ReadOnly, Classroom::Disk::Full})
            box.giveLesson(1, {.disk = disk});
    };
    giveHinderedLessons();
    box.giveLesson(0, {});
    giveHinderedLessons();
    box.checkNothingIsLost();
}
