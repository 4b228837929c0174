/*
 * Holds a reference to each running errand in a list that belongs to the run.
 */
#include "dataserver/utils/Errand.h"

#include "platform/core/Run.h"

#include <vector>

namespace {

struct Errands : std::vector<Ref<Errand>> {};

} // namespace

void Errand::beginErrand() {
    perRun<Errands>().emplace_back(this);
}

void Errand::endErrand() {
    dropCallbacks();
    // This may drop the last reference, so nothing may follow it.
    std::erase(perRun<Errands>(), this);
}
