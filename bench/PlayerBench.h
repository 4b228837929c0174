#pragma once

#include "Bench.h"
#include "drive/Driver.h"

/// The whole player at the benchmarks' size, painting every frame as the window does. Scripts are the
/// driver's, with ";" between commands: "press ok; until MainScene; wait 1000". One that fails throws.
class PlayerBench {
public:
    PlayerBench();

    /// Runs a script without measuring it.
    void run(const QString& script);
    /// A frame's cost is its input, its logic, what was loaded meanwhile and its painting.
    Bench::Frames frames(const QString& script);
    /// Reports "NAME.p99" for a script during which something moves.
    void moving(const QString& name, const QString& script);
    /// Reports "NAME.longest" for a script that opens a screen.
    void opening(const QString& name, const QString& script);

    Driver driver;
};
