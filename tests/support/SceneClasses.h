#pragma once

#include <QSet>
#include <QString>

/// Every class of the player that derives from `BaseScene`, but for those that only serve as a base, as the
/// headers declare them. The tour walks to all of them and the benchmarks measure all of them.
QSet<QString> sceneClasses();
