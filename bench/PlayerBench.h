#pragma once

#include "Bench.h"
#include "drive/Driver.h"

/// The whole player at the benchmarks' size, painting every frame as the window does. Scripts are the
/// driver's, with ";" between commands: "press ok; until MainScene; wait 1000". One that fails throws. The
/// scene that owns the keys in a measured frame counts as measured; a run of all the benchmarks reports
/// "scenes.unmeasured", the number of the player's scene classes that none measured.
class PlayerBench {
public:
    /// `android` as on a television of that system, which alone is offered new versions of the player.
    explicit PlayerBench(bool android = false);

    /// A script that presses keys such as "down down ok" with a teacher's pause after each, as the tour does.
    static QString keys(const QString& names);

    /// Runs a script without measuring it.
    void run(const QString& script);
    /// From the launch to the main menu at rest, with the course of weeks chosen, unmeasured.
    void logIn();
    /// Presses Back, unmeasured, until a scene of that class owns the keys.
    void backTo(const QString& scene);
    /// A frame's cost is its input, its logic, what was loaded meanwhile and its painting.
    Bench::Frames frames(const QString& script);
    /// Reports "NAME.p99" for a script during which something moves, over a hundred frames or more.
    void moving(const QString& name, const QString& script);
    /// Reports "NAME.longest" for a motion too short for a percentile, or for a page turn.
    void turning(const QString& name, const QString& script);
    /// Reports "NAME.longest" for a script that opens a screen.
    void opening(const QString& name, const QString& script);

    Driver driver;
};
