#include "PlayerBench.h"

#include "support/Paths.h"

PlayerBench::PlayerBench()
    : driver({.application = Paths::app,
              .site = Paths::site,
              .size = Bench::kScreen,
              .date = QDate(2026, 3, 18)}) {}

void PlayerBench::run(const QString& script) {
    for (const QString& line : script.split(';')) {
        if (const auto answer = driver.execute(line); answer && answer->contains("error"))
            throw std::runtime_error(answer->value("error").toString().toStdString());
    }
}

Bench::Frames PlayerBench::frames(const QString& script) {
    driver.window().paint();
    Bench::Frames frames;
    driver.afterFrame = [&] {
        driver.window().paint();
        frames.mark();
    };
    // The last frame paints what the last command did.
    run(script + "; wait 1");
    driver.afterFrame = nullptr;
    return frames;
}

void PlayerBench::moving(const QString& name, const QString& script) {
    Bench::report(name + ".p99", frames(script).p99(), "blits", Bench::kMovingLimit);
}

void PlayerBench::opening(const QString& name, const QString& script) {
    Bench::report(name + ".longest", frames(script).longest(), "blits", Bench::kOpeningLimit);
}
