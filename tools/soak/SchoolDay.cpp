#include "soak/SchoolDay.h"

#include "dataserver/entry/CourseInfo.h"
#include "platform/core/Clock.h"

#include <QFile>

namespace {

constexpr qint64 kHour = 3'600'000;
/// Painting every frame of a whole day would take hours and show nothing more.
constexpr int kFramesPerPainting = 4;
constexpr int kLessonsPerWeek = 6;
constexpr int kPause = 700;
constexpr int kMostBacks = 8;

/// What a class does on each page of a lesson, in the order of the tabs.
const QStringList kPageWork{
    "ok 25000 right 3000 back 1000 left 3000 ok 3000 back 20000",
    "ok 4000 right ok 4000 right ok 4000",
    "ok 4000 ok 70000 up 5000 back back up up ok 3000 right ok 15000",
    "ok 5000 right ok 20000 back down ok 20000",
    "right ok 5000 right right down ok 8000 ok 8000 back 1000 down ok 5000 ok 8000 ok 8000",
};

double memoryFigure(const QString& name) {
    QFile status("/proc/self/status");
    const QString text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return text.section(name + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

/// Keys, each followed by a pause, and longer waits in milliseconds.
void play(Driver& driver, const QString& words) {
    for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) {
        const auto key = Driver::keyNamed(word);
        // Where a page is empty, nothing has opened that Back could close.
        if (key == Key::Back && driver.keyOwner() == "NewStudyScene")
            continue;
        if (key)
            driver.press(*key);
        driver.wait(key ? kPause : word.toInt());
    }
}

void backTo(Driver& driver, const QString& scene) {
    for (int back = 0; back < kMostBacks && driver.scenes().contains(scene) && driver.keyOwner() != scene;
         ++back) {
        driver.press(Key::Back);
        driver.wait(kPause);
    }
    if (driver.keyOwner() != scene)
        throw std::runtime_error("lost the way to " + scene.toStdString());
}

/// From the tab on which the open lesson opens.
int stepsToTab(int tab) {
    static const QList<int> kOwnTabs{2, 0, 3};
    const int own = kOwnTabs.value(CourseInfo::getCurCourse()->_curNewLessonInfo->_type, 1);
    return static_cast<int>((tab - own + kPageWork.size()) % kPageWork.size());
}

} // namespace

QList<double> teachFor(Driver& driver, int hours) {
    driver.afterFrame = [&] {
        if (Clock::frame() % kFramesPerPainting == 0)
            driver.window().paint();
    };
    play(driver, "5000 ok 6000 ok 5000 ok");

    QList<double> memory;
    for (int round = 0; memory.size() < hours; ++round) {
        // The chooser wraps, so the weeks come round again; a week starts with its first lesson focused.
        play(driver, "up up ok down ok " + QString("right ").repeated(round % kLessonsPerWeek));
        for (int tab = 0; tab < kPageWork.size(); ++tab) {
            play(driver, "ok 1000 up");
            play(driver, QString("right ").repeated(stepsToTab(tab)) + "down " + kPageWork[tab]);
            backTo(driver, "CourseMainScene");
        }
        if (Clock::now() >= (memory.size() + 1) * kHour)
            memory.append(memoryFigure("VmRSS"));
    }
    driver.afterFrame = nullptr;
    return memory;
}

double peakMemory() {
    return memoryFigure("VmHWM");
}
