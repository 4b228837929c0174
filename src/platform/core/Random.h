#pragma once

#include <QtGlobal>

/// The one source of chance. Seeded, it repeats a run exactly.
namespace Random {

void seed(quint64 seed);
/// Uniform in [0, 1).
double real();
/// Uniform among 0 to `count` - 1; 0 when `count` is not positive.
int below(int count);

} // namespace Random
