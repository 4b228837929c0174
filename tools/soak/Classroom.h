#pragma once

#include "server/StandIn.h"

#include <QSet>
#include <QTemporaryDir>

#include <chrono>

/// One box, with its home and its server, on which lessons are given in a process of their own, so that the
/// power can be cut or the disk be taken away.
class Classroom {
public:
    enum class Disk { Sound, Full, ReadOnly };
    struct Mishap {
        std::optional<std::chrono::milliseconds> powerCutAfter;
        Disk disk = Disk::Sound;
    };

    /// `drive` is the program qiko-drive.
    Classroom(QString drive, const QString& site);

    /// Starts the player, logs in and shows the character cards of a lesson of this week, counted from 0.
    /// Gives how long that took. Throws `std::runtime_error` when the player crashes, or fails without a
    /// mishap to excuse it.
    std::chrono::milliseconds giveLesson(int lesson, const Mishap& mishap);
    /// Throws unless the player starts, every database is whole and no card that was shown is forgotten.
    void checkNothingIsLost();

private:
    QString _drive;
    QTemporaryDir _home;
    StandIn _server;
    /// The characters whose cards were shown while the disk was sound.
    QSet<QString> _shown;
};
