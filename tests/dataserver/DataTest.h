#pragma once

#include "support/PlayerTest.h"
#include "support/Reports.h"
#include "support/SmallSite.h"

/// A bare player, in which a test takes the steps of the start screen and the main menu itself.
class ControllerTest : public PlayerTest {
protected:
    ControllerTest() { options.bare = true; }

    /// Lets reads and transfers finish.
    void settle() { wait(0); }
    /// Logs in, and gives what the controller reported: "online", "offline", or the failure's type and
    /// message.
    QString logIn(const QString& code = "sun1");
    void fetchCourses();
    /// Gives what the update reported.
    bool updatePackages();
};

/// A bare player with small databases of its own, against a small site. That holds the new-kind course 1, of
/// three weeks around 18 March 2026, and the old-kind course 2.
class DataTest : public ControllerTest {
protected:
    DataTest();

    /// The bytes of a database made by statements separated by semicolons.
    static QByteArray database(const QString& script);
    static QByteArray catalogue(const QString& items);
    static QString inRoot(const QString& path);

    /// Makes the stand-in answer with other courses.
    void serveCourses(const QByteArray& reply);

    SmallSite site;
};
