#include "platform/display/RasterCache.h"

#include "platform/display/Artwork.h"
#include "platform/display/Images.h"
#include "platform/display/PixelMemory.h"

#include <QPainter>

#include <array>
#include <unordered_map>

namespace {

// Sizes in screens. The budget holds four full-screen pages with what lies on them.
constexpr double kBudget = 5;
constexpr double kLargestRaster = 2;

/// A moving bitmap may be enlarged or reduced this much before a new one is made.
constexpr double kMostEnlargement = 1.35;
constexpr double kMostReduction = 3;
/// A bitmap for something that grows is made this much larger than it is needed now.
constexpr double kHeadroom = 1.3;
/// Smaller bitmaps hide too little to be worth a search for their opaque part.
constexpr qint64 kLeastOccluder = 200 * 200;
/// In pixels, around the bitmap of a drawing that has outgrown its last one.
constexpr int kGrowingRoom = 96;
constexpr double kSameScale = 1e-6;

struct Entry {
    Raster raster;
    quint64 revision = 0;
    quint64 lastRound = 0;
};

struct Cache {
    std::unordered_map<quint64, std::vector<Entry>> byIdentity;
    qint64 screenPixels = 1920 * 1080;
    quint64 round = 1;
    /// At least as many pixels as are held; counted exactly whenever it passes the budget.
    qint64 pixels = 0;
};

Cache& cache() {
    // Never destroyed: artwork in static holders says its farewell after everything else has ended.
    static auto* instance = new Cache;
    return *instance;
}

qint64 areaOf(QSize size) {
    return qint64{size.width()} * size.height();
}

bool sameScaleAndTurn(const Matrix& one, const Matrix& other) {
    return std::abs(one.a - other.a) + std::abs(one.b - other.b) + std::abs(one.c - other.c) +
               std::abs(one.d - other.d) <
           kSameScale;
}

/// The run of opaque pixels of a row that passes through the middle column, within `columns`, which hold it.
QRect opaqueRun(const QImage& image, int y, const QRect& columns) {
    if (y < 0 || y >= image.height() || columns.isEmpty())
        return {};
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int first = columns.left(), end = columns.right() + 1;
    // Mostly all of it is opaque, which is quicker to tell than where it ends: in lanes, which the compiler
    // turns into a few wide instructions.
    constexpr int kLanes = 8;
    std::array<QRgb, kLanes> lanes;
    lanes.fill(0xFF000000);
    int x = first;
    for (; x + kLanes <= end; x += kLanes) {
        for (int lane = 0; lane < kLanes; ++lane)
            lanes[lane] &= row[x + lane];
    }
    QRgb all = 0xFF000000;
    for (; x < end; ++x)
        all &= row[x];
    for (const QRgb lane : lanes)
        all &= lane;
    if (qAlpha(all) == 255)
        return {first, 0, end - first, 1};
    int left = image.width() / 2, right = left;
    while (right < end && qAlpha(row[right]) == 255)
        ++right;
    while (left > first && left < right && qAlpha(row[left - 1]) == 255)
        --left;
    return {left, 0, right - left, 1};
}

/// Grows a rectangle from the middle row, each time towards the side that keeps it wider.
QRect opaquePart(const QImage& image) {
    int top = image.height() / 2, bottom = top;
    QRect columns = opaqueRun(image, top, QRect(0, 0, image.width(), 1));
    QRect above = opaqueRun(image, top - 1, columns), below = opaqueRun(image, top + 1, columns);
    QRect best;
    while (!columns.isEmpty()) {
        const QRect found(columns.left(), top, columns.width(), bottom - top + 1);
        if (areaOf(found.size()) > areaOf(best.size()))
            best = found;
        if ((columns & above).width() >= (columns & below).width()) {
            columns &= above;
            above = opaqueRun(image, --top - 1, columns);
        } else {
            columns &= below;
            below = opaqueRun(image, ++bottom + 1, columns);
        }
    }
    return best;
}

/// Drops the bitmaps that have been unused longest. Done before a new one is made, which then takes their
/// memory.
void makeRoom(qint64 wanted) {
    Cache& all = cache();
    const double budget = kBudget * all.screenPixels;
    all.pixels += wanted;
    if (all.pixels <= budget)
        return;

    std::vector<Entry*> entries;
    all.pixels = wanted;
    for (auto& [identity, list] : all.byIdentity) {
        for (Entry& entry : list) {
            entries.push_back(&entry);
            all.pixels += areaOf(entry.raster.image.size());
        }
    }
    std::ranges::sort(entries, {}, &Entry::lastRound);
    for (Entry* entry : entries) {
        // What is being painted stays even over the budget, or it would be made again in every frame.
        if (all.pixels <= budget || entry->lastRound + 1 >= all.round)
            break;
        all.pixels -= areaOf(std::exchange(entry->raster.image, {}).size());
    }
    for (auto& [identity, list] : all.byIdentity)
        std::erase_if(list, [](const Entry& entry) { return entry.raster.image.isNull(); });
    std::erase_if(all.byIdentity, [](const auto& pair) { return pair.second.empty(); });
}

/// An empty bitmap of those pixels of the artwork under the scale and turn of `matrix`.
std::optional<Raster> blankRaster(Matrix matrix, const QRect& pixels) {
    if (pixels.isEmpty() || areaOf(pixels.size()) > kLargestRaster * cache().screenPixels)
        return std::nullopt;
    matrix.tx = -pixels.left();
    matrix.ty = -pixels.top();
    makeRoom(areaOf(pixels.size()));
    Raster raster{PixelMemory::blankImage(pixels.size()), matrix, {}};
    return raster.image.isNull() ? std::nullopt : std::optional(std::move(raster));
}

/// The same bitmap, or a copy with room to spare when it does not hold those pixels.
std::optional<Raster> enlarged(Raster raster, const QRect& pixels) {
    const QPoint corner(-qRound(raster.matrix.tx), -qRound(raster.matrix.ty));
    if (QRect(corner, raster.image.size()).contains(pixels))
        return raster;
    const QRect roomy = pixels.adjusted(-kGrowingRoom, -kGrowingRoom, kGrowingRoom, kGrowingRoom);
    auto copy = blankRaster(raster.matrix, roomy);
    if (copy)
        QPainter(&copy->image).drawImage(corner - roomy.topLeft(), raster.image);
    return copy;
}

/// Paints the artwork, or only what has been added to it since an `older` bitmap was made.
std::optional<Raster> rasterize(const Artwork& artwork, Matrix matrix, std::optional<Entry> older) {
    matrix.tx = matrix.ty = 0;
    const QRect pixels = Images::pixelsOf(matrix.map(artwork.extent()));
    auto raster = older ? enlarged(std::move(older->raster), pixels) : blankRaster(matrix, pixels);
    if (!raster)
        return std::nullopt;

    QPainter painter(&raster->image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(Images::transform(raster->matrix));
    if (older) {
        artwork.paintSince(painter, older->revision);
        painter.end();
        return raster;
    }
    artwork.paint(painter);
    painter.end();

    if (areaOf(pixels.size()) >= kLeastOccluder)
        raster->opaque = opaquePart(raster->image);
    if (raster->opaque == raster->image.rect())
        raster->image.reinterpretAsFormat(QImage::Format_RGB32);
    return raster;
}

std::vector<Entry>& entriesOf(const Artwork& artwork) {
    auto& entries = cache().byIdentity[artwork.identity()];
    std::erase_if(entries, [&](const Entry& entry) { return entry.revision < artwork.growsFrom(); });
    return entries;
}

Raster use(Entry& entry) {
    entry.lastRound = cache().round;
    return entry.raster;
}

} // namespace

std::optional<Raster> RasterCache::exact(const Artwork& artwork, const Matrix& matrix) {
    auto& entries = entriesOf(artwork);
    const auto found = std::ranges::find_if(
        entries, [&](const Entry& entry) { return sameScaleAndTurn(entry.raster.matrix, matrix); });
    if (found != entries.end() && found->revision == artwork.revision())
        return use(*found);

    std::optional<Entry> older;
    if (found != entries.end()) {
        older = std::move(*found);
        entries.erase(found);
    }
    const auto raster = rasterize(artwork, matrix, std::move(older));
    if (!raster)
        return std::nullopt;
    return use(entriesOf(artwork).emplace_back(Entry{*raster, artwork.revision()}));
}

std::optional<Raster> RasterCache::near(const Artwork& artwork, const Matrix& matrix) {
    auto& entries = entriesOf(artwork);
    // A bitmap at the very scale and turn is only copied, as it would be at rest: something that jumps to a
    // scale that it, or artwork of the same look, has been shown at needs no scaling while it settles.
    const auto same = std::ranges::find_if(entries, [&](const Entry& entry) {
        return entry.revision == artwork.revision() && sameScaleAndTurn(entry.raster.matrix, matrix);
    });
    if (same != entries.end())
        return use(*same);

    const double needed = Images::scaleOf(Images::transform(matrix));
    bool outgrown = false;
    for (Entry& entry : entries) {
        const Matrix& has = entry.raster.matrix;
        const double coarsest = std::min(std::hypot(has.a, has.b), std::hypot(has.c, has.d));
        if (entry.revision != artwork.revision())
            continue;
        if (needed > coarsest * kMostEnlargement)
            outgrown = true;
        else if (coarsest <= needed * kMostReduction)
            return use(entry);
    }
    // What only turns or flips comes to rest at this very scale, and its bitmap then serves on.
    const auto roomy =
        outgrown ? exact(artwork, Matrix::scaling(needed * kHeadroom, needed * kHeadroom)) : std::nullopt;
    return roomy ? roomy : exact(artwork, Matrix::scaling(needed, needed));
}

std::optional<Raster> RasterCache::made(const Artwork& artwork, const Matrix& matrix) {
    auto& entries = entriesOf(artwork);
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
        return entry.revision == artwork.revision() && sameScaleAndTurn(entry.raster.matrix, matrix);
    });
    return found == entries.end() ? std::nullopt : std::optional(use(*found));
}

void RasterCache::keep(const Artwork& artwork, const Matrix& matrix) {
    const auto found = cache().byIdentity.find(artwork.identity());
    if (found == cache().byIdentity.end())
        return;
    for (Entry& entry : found->second) {
        if (entry.revision == artwork.revision() && sameScaleAndTurn(entry.raster.matrix, matrix))
            entry.lastRound = cache().round;
    }
}

void RasterCache::endRound() {
    ++cache().round;
}

void RasterCache::trim() {
    Cache& all = cache();
    all.pixels = 0;
    for (auto& [identity, list] : all.byIdentity) {
        std::erase_if(list, [&all](const Entry& entry) { return entry.lastRound + 1 < all.round; });
        for (const Entry& entry : list)
            all.pixels += areaOf(entry.raster.image.size());
    }
    std::erase_if(all.byIdentity, [](const auto& pair) { return pair.second.empty(); });
}

void RasterCache::setDisplaySize(QSize size) {
    cache().screenPixels = std::max(areaOf(size), areaOf({1280, 720}));
}

void RasterCache::forget(quint64 identity) {
    cache().byIdentity.erase(identity);
}
