#include "platform/core/Random.h"

#include "platform/core/Run.h"

#include <random>

namespace {

struct Generator {
    std::mt19937_64 engine{std::random_device{}()};
};

} // namespace

void Random::seed(quint64 seed) {
    perRun<Generator>().engine.seed(seed);
}

double Random::real() {
    // The standard distributions differ between libraries; the top 53 bits are the same everywhere.
    return static_cast<double>(perRun<Generator>().engine() >> 11) * 0x1p-53;
}

int Random::below(int count) {
    return count > 0 ? static_cast<int>(real() * count) : 0;
}
