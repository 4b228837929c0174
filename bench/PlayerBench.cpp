#include "PlayerBench.h"

#include "support/Paths.h"
#include "support/SceneClasses.h"

#include <cstdio>

namespace {

/// A teacher's pause between two keys, as in the tour.
constexpr int kPause = 700;

QSet<QString>& measuredScenes() {
    static QSet<QString> scenes;
    return scenes;
}

void reportUnmeasuredScenes() {
    QStringList unmeasured = (sceneClasses() - measuredScenes()).values();
    unmeasured.sort();
    if (!unmeasured.isEmpty())
        std::fprintf(stderr, "Measured by no benchmark: %s\n", qPrintable(unmeasured.join(' ')));
    Bench::report("scenes.unmeasured", static_cast<double>(unmeasured.size()), "classes", 0);
}

[[maybe_unused]] const bool unmeasuredAdded = Bench::addAfterAll(reportUnmeasuredScenes);

} // namespace

PlayerBench::PlayerBench(bool android)
    : driver({.application = Paths::app,
              .site = Paths::site,
              .size = Bench::kScreen,
              .date = QDate(2026, 3, 18),
              .android = android}) {}

QString PlayerBench::keys(const QString& names) {
    QString script;
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts))
        script += QString("press %1; wait %2; ").arg(name).arg(kPause);
    return script + "wait 1";
}

void PlayerBench::run(const QString& script) {
    for (const QString& line : script.split(';')) {
        if (const auto answer = driver.execute(line); answer && answer->contains("error"))
            throw std::runtime_error(answer->value("error").toString().toStdString());
    }
}

void PlayerBench::logIn() {
    run("wait 5000; press ok; until CourseSelectDialog; wait 1000; press ok; wait 6000");
}

void PlayerBench::backTo(const QString& scene) {
    constexpr int kMostBacks = 8;
    for (int back = 0; back < kMostBacks && driver.keyOwner() != scene; ++back)
        run(QString("press back; wait %1").arg(kPause));
    run("until " + scene);
}

Bench::Frames PlayerBench::frames(const QString& script) {
    driver.window().paint();
    Bench::Frames frames;
    driver.afterFrame = [&] {
        driver.window().paint();
        frames.mark();
        measuredScenes().insert(driver.keyOwner());
    };
    // The last frame paints what the last command did.
    run(script + "; wait 1");
    driver.afterFrame = nullptr;
    return frames;
}

void PlayerBench::moving(const QString& name, const QString& script) {
    constexpr size_t kLeastFrames = 100;
    const Bench::Frames measured = frames(script);
    // Of fewer frames the percentile would be the longest.
    if (measured.count() < kLeastFrames)
        throw std::runtime_error(qPrintable(name + " moves for too few frames to be measured so"));
    Bench::report(name + ".p99", measured.p99(), "blits", Bench::kMovingLimit);
}

void PlayerBench::turning(const QString& name, const QString& script) {
    Bench::report(name + ".longest", frames(script).longest(), "blits", Bench::kTurningLimit);
}

void PlayerBench::opening(const QString& name, const QString& script) {
    Bench::report(name + ".longest", frames(script).longest(), "blits", Bench::kOpeningLimit);
}
