#include "platform/display/Renderer.h"

#include "platform/core/Clock.h"
#include "platform/display/Compositor.h"
#include "platform/display/Display.h"
#include "platform/display/Likeness.h"
#include "platform/display/PixelMemory.h"
#include "platform/display/RasterCache.h"

#include <QHashFunctions>
#include <QPainter>

#include <unordered_map>

#include <malloc.h>

namespace {

/// Artwork is painted exactly again once its scale and turn have rested for this many frames.
constexpr int kFramesToRest = 4;
constexpr int kFramesUntilIdle = 3 * Clock::kFrameRate;
/// More separate rectangles than this cost more than their surrounding one.
constexpr int kMostRectangles = 24;
constexpr double kSameScale = 1e-6;

/// What one piece of artwork looked like.
struct Sighting {
    size_t look = 0;
    QRect bounds;
    Matrix matrix;
    int order = 0;
    std::optional<qint64> turnedAt;
    bool likeness = false;
};

using Sightings = std::unordered_map<quint64, Sighting>;

size_t hashOf(size_t seed, const Matrix& m) {
    return qHashMulti(seed, m.a, m.b, m.c, m.d, m.tx, m.ty);
}

bool isSqueezed(const Matrix& m) {
    const auto [narrow, wide] = std::minmax({std::hypot(m.a, m.b), std::hypot(m.c, m.d)});
    return narrow < wide / 2;
}

/// Compares a paint list with the one before it.
class Comparison {
public:
    /// Without `continuous` the earlier look is too old to tell whether anything is in motion.
    Comparison(Sightings before, bool continuous) : _before(std::move(before)), _continuous(continuous) {}

    void walk(PaintList& items, size_t surroundings) {
        for (PaintItem& item : items) {
            size_t look = qHashMulti(surroundings, item.alpha);
            if (item.artwork) {
                compare(item, look);
                continue;
            }
            for (const QPointF& corner : item.outline)
                look = qHashMulti(look, corner.x(), corner.y());
            walk(item.content, qHashMulti(look, item.mask.empty()));
            walk(item.mask, look);
        }
    }

    QRegion finish() {
        for (const auto& [key, gone] : _before)
            mark(gone.bounds);
        return _dirty;
    }

    Sightings now;
    bool anyRough = false;

private:
    void compare(PaintItem& item, size_t surroundings) {
        Sighting seen{.bounds = item.bounds,
                      .matrix = item.matrix,
                      .order = static_cast<int>(now.size()),
                      .likeness = dynamic_cast<const Likeness*>(item.artwork) != nullptr};
        const auto node = _before.extract(item.key);
        const Sighting* was = node ? &node.mapped() : nullptr;
        if (was && _continuous) {
            const Matrix &m = item.matrix, &w = was->matrix;
            seen.turnedAt =
                m.a != w.a || m.b != w.b || m.c != w.c || m.d != w.d ? Clock::frame() : was->turnedAt;
        }
        // What appears squeezed is the other side of something that is being turned over, unless it was shown
        // as one picture until now and has come to rest.
        if (!was && _continuous && isSqueezed(item.matrix) && !hadLikeness(item.bounds))
            seen.turnedAt = Clock::frame();
        // A likeness of a container exists only while that moves.
        item.rough = item.rough || (seen.turnedAt && Clock::frame() - *seen.turnedAt < kFramesToRest);
        anyRough |= item.rough;
        seen.look =
            hashOf(qHashMulti(surroundings, item.artwork->identity(), item.artwork->revision(), item.rough),
                   item.matrix);

        if (!was || was->look != seen.look || was->bounds != seen.bounds || was->order < _highestOrder) {
            mark(seen.bounds);
            if (was)
                mark(was->bounds);
        } else {
            _highestOrder = was->order;
        }
        now.emplace(item.key, seen);
    }

    bool hadLikeness(const QRect& bounds) const {
        return std::ranges::any_of(_before, [&](const auto& pair) {
            return pair.second.likeness && pair.second.bounds.contains(bounds);
        });
    }

    void mark(const QRect& rect) {
        _dirty += rect;
        if (_dirty.rectCount() > kMostRectangles)
            _dirty = _dirty.boundingRect();
    }

    Sightings _before;
    bool _continuous;
    int _highestOrder = 0;
    QRegion _dirty;
};

/// Tells which containers are being turned over or faded while what they hold stays as it is, so that they
/// are shown as one picture: their scale or turn stretches one axis more than the other, or they are partly
/// transparent, and that has changed lately.
class Motions {
public:
    /// To be told before every listing. What the last one did not list, nor any in the last few frames, has
    /// gone or is hidden; a card seen edge on is left out for a frame as it turns.
    void begin() {
        std::erase_if(_seen, [this](const auto& pair) {
            return pair.second.listed != _listing && Clock::frame() - pair.second.listed > kFramesToRest;
        });
        _listing = Clock::frame();
    }

    bool asOne(const Element& element) {
        const Matrix m = element.matrix();
        const auto [found, fresh] = _seen.try_emplace(element.serial());
        Seen& seen = found->second;
        // Nothing has changed between two listings that are frames apart, or the later one would have come
        // sooner. What a container holds may change once, as a card shows its other side, but not in two
        // frames in a row, as an animation does, which would make a picture of it in every frame.
        const bool revised = !fresh && seen.revision != element.contentRevision();
        const bool still = !fresh && !(revised && seen.revised);
        // Turned over or faded, it keeps the scale of one side at least; what jumps to another scale is
        // painted part by part in that frame rather than made into a picture at the new scale.
        const double across = std::hypot(m.a, m.b), down = std::hypot(m.c, m.d);
        const bool moved =
            m.a != seen.a || m.b != seen.b || m.c != seen.c || m.d != seen.d || element.alpha() != seen.alpha;
        const bool rescaled = std::abs(across - std::hypot(seen.a, seen.b)) > kSameScale &&
                              std::abs(down - std::hypot(seen.c, seen.d)) > kSameScale;
        if (!still || (moved && rescaled))
            seen.changed.reset();
        else if (moved)
            seen.changed = Clock::frame();
        seen = {.a = m.a,
                .b = m.b,
                .c = m.c,
                .d = m.d,
                .alpha = element.alpha(),
                .revision = element.contentRevision(),
                .revised = revised,
                .listed = _listing,
                .changed = seen.changed};
        const bool uneven =
            std::abs(across - down) > kSameScale || std::abs(m.a * m.c + m.b * m.d) > kSameScale;
        return seen.changed && Clock::frame() - *seen.changed < kFramesToRest &&
               (uneven || element.alpha() < 1);
    }

private:
    struct Seen {
        double a = 1, b = 0, c = 0, d = 1, alpha = 1;
        quint64 revision = 0;
        bool revised = false;
        qint64 listed = 0;
        std::optional<qint64> changed;
    };

    std::unordered_map<quint64, Seen> _seen;
    qint64 _listing = 0;
};

} // namespace

struct Renderer::State {
    PaintList items;
    Sightings sightings;
    QSize size;
    quint64 revision = 0;
    qint64 frame = 0;
    qint64 lastChange = 0;
    bool anyRough = false;
    bool resting = false;
    Motions motions;
};

namespace {

/// Keeps the bitmaps of what is shown, also of what the latest paintings did not touch.
void keepShown(const PaintList& items) {
    for (const PaintItem& item : items) {
        if (item.artwork)
            RasterCache::keep(*item.artwork, item.matrix);
        keepShown(item.content);
        keepShown(item.mask);
    }
}

/// A still screen keeps only what it shows: the pages it has left, the spare blocks and the heap's free
/// memory go back to the system, and come again when something moves.
void rest(QSize size) {
    keepShown(listContent(Display::root(), {}, QRect(QPoint(), size)));
    RasterCache::trim();
    PixelMemory::dropSpares();
    malloc_trim(0);
}

} // namespace

Renderer::Renderer() : _state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

QRegion Renderer::prepare() {
    const Display& display = Display::root();
    const qint64 framesPassed = Clock::frame() - std::exchange(_state->frame, Clock::frame());
    const bool resized = std::exchange(_state->size, display.size()) != display.size();
    const bool changed =
        std::exchange(_state->revision, display.contentRevision()) != display.contentRevision();
    _state->items.clear();
    if (!resized && !changed && !_state->anyRough) {
        if (Clock::frame() - _state->lastChange > kFramesUntilIdle && !std::exchange(_state->resting, true))
            rest(display.size());
        return {};
    }
    _state->resting = false;
    _state->lastChange = Clock::frame();

    const QRect window(QPoint(), display.size());
    RasterCache::setDisplaySize(display.size());
    _state->motions.begin();
    _state->items = listContent(display, {}, window, [&motions = _state->motions](const Element& element) {
        return motions.asOne(element);
    });
    Comparison comparison(std::move(_state->sightings), framesPassed <= kFramesToRest);
    comparison.walk(_state->items, 0);
    _state->sightings = std::move(comparison.now);
    _state->anyRough = comparison.anyRough;
    return resized ? window : comparison.finish();
}

std::optional<qint64> Renderer::frameWanted() const {
    const Display& display = Display::root();
    if (_state->size != display.size() || _state->revision != display.contentRevision())
        return Clock::frame();
    if (_state->anyRough)
        return _state->frame + 1;
    if (!_state->resting)
        return _state->lastChange + kFramesUntilIdle + 1;
    return std::nullopt;
}

void Renderer::paint(QPainter& painter, const QRegion& region, bool first) {
    // A window that was uncovered asks for pixels although nothing has changed.
    if (_state->items.empty())
        _state->items = listContent(Display::root(), {}, QRect(QPoint(), _state->size));
    for (const QRect& rect : region)
        composite(painter, _state->items, rect, first ? Caching::Later : Caching::On, Ground::Black);
    RasterCache::endRound();
}

void Renderer::draw(const Element& element, const Matrix& matrix, QImage& target) {
    {
        QPainter painter(&target);
        composite(painter, listContent(element, matrix, target.rect()), target.rect(), Caching::On);
    }
    RasterCache::endRound();
}

void Renderer::rasterizeAhead(const Element& element) {
    const Display& display = Display::root();
    // Counted with the next painting, which keeps them as it keeps its own.
    ::rasterizeAhead(listContent(element, element.displayMatrix(), QRect(QPoint(), display.size())));
}
