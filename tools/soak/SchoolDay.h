#pragma once

#include "drive/Driver.h"

/// Gives lesson after lesson for so many simulated hours, painting as a window would, and tells the resident
/// memory in MiB at the end of each hour.
QList<double> teachFor(Driver& driver, int hours);

/// The most memory that this process has had resident, in MiB.
double peakMemory();
