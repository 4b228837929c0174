/*
 * Numbers unshared artwork from a counter, and has the cache forget it upon destruction.
 */
#include "platform/display/Artwork.h"

#include "platform/display/RasterCache.h"

namespace {

quint64 lastIdentity = 0;

} // namespace

Artwork::Artwork() : _identity(++lastIdentity), _unique(true) {}

Artwork::~Artwork() {
    if (_unique)
        RasterCache::forget(_identity);
}
