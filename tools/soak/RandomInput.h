#pragma once

#include "drive/Driver.h"

#include <QFile>

#include <random>

/// A child with the remote: presses, holds, clicks and waits at random, while the window comes and goes and
/// the server fails now and then. Every command is in the script before it runs, so a crash leaves its own
/// replay.
class RandomInput {
public:
    /// The options' seed decides everything. The script is for `qiko-drive`; its first line gives the
    /// options.
    RandomInput(Driver::Options options, const QString& scriptPath);

    /// Stops early when the player has been told to exit.
    void wander(int inputs);
    /// Presses Back and waits; true when that leads to the main menu or the start screen.
    bool escape();

    Driver& driver() { return _driver; }
    int inputsGiven() const { return _inputs; }
    /// How many inputs each scene class has had.
    const QMap<QString, int>& visits() const { return _visits; }
    /// What was asked of the application folder in vain.
    const QStringList& missing() const { return _missing; }

private:
    int below(int count) { return static_cast<int>(_chance() % count); }
    QString anyKey();
    QString nextInput();
    void run(const QString& command);

    // Not the player's generator, so that a replay without this class draws the same numbers.
    std::mt19937_64 _chance;
    QFile _script;
    QSize _size;
    Driver _driver;
    int _inputs = 0;
    /// Inputs since the keys last changed hands.
    int _stay = 0;
    QString _scene;
    /// Undoes a deactivation or a fault of the server, after that many more inputs.
    QMultiMap<int, QString> _remedies;
    QMap<QString, int> _visits;
    QStringList _missing;
};
