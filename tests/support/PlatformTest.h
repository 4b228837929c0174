#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Run.h"
#include "platform/core/Trace.h"
#include "platform/io/Files.h"
#include "support/Paths.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

/// A fresh run of the platform in a home of its own, on a fixed date, under the hand-stepped clock.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() { beginRun(); }
    ~PlatformTest() override { Run::end(); }

    /// Ends the run and begins another in the same home.
    void restartRun() {
        Run::end();
        beginRun();
    }

    QTemporaryDir home;

private:
    void beginRun() {
        Files::setFolders(Files::foldersFor(Paths::app, home.path()));
        Clock::setDateTime(QDateTime(QDate(2026, 3, 18), QTime(9, 0)));
        Random::seed(1);
        Journal::enable();
    }
};
