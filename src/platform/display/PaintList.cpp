/*
 * Flattens an element's content into a list of paint items, lowest first, placed in the pixels of
 * a window. Each element adds its halos, then its content either as one likeness or part by part,
 * and is wrapped in a nested item where opacity, a mask or a slanted clip must act on the whole.
 * The window narrows on the way down, and what falls outside it is dropped. Items point to artwork
 * that the elements own, so a list must not outlive them.
 */
#include "platform/display/PaintList.h"

#include "platform/display/Container.h"
#include "platform/display/Halo.h"
#include "platform/display/Images.h"
#include "platform/display/Likeness.h"

#include <QHashFunctions>

namespace {

/// Artwork may be set a pixel aside to land on whole pixels, and its edges are blended.
constexpr int kFringe = 2;
constexpr double kInvisible = 1.0 / 512;
/// A container larger than this share of the window is listed part by part, also while it moves.
constexpr double kLargestLikeness = 0.5;

class Lister {
public:
    /// `salt` tells apart the listings of one mask for the several elements that it masks.
    explicit Lister(quint64 salt = 0, const AsOne* asOne = nullptr, qint64 screen = 0)
        : _salt(salt), _asOne(asOne), _screen(screen) {}

    void addContent(const Element& element, const Matrix& matrix, QRect window, PaintList& out) const {
        const auto& clip = element.clip();
        if (clip)
            window &= Images::snapped(matrix.map(*clip));
        if (window.isEmpty())
            return;

        PaintList slanted;
        // The window can only be cut to an upright box, which is larger than a turned clip. The
        // parts are then gathered apart and cut by the clip's true outline.
        PaintList& items = clip && !matrix.isUpright() ? slanted : out;
        if (const Artwork* artwork = element.artwork())
            addArtwork({.key = keyOf(element, 0), .artwork = artwork, .matrix = matrix}, window, items);
        for (const auto& child : element.children())
            addElement(*child, matrix, window, items);
        if (!slanted.empty()) {
            // The fields are evaluated in order, so the bounds are taken before the list is moved
            // away.
            out.push_back({.key = keyOf(element, -1),
                           .bounds = boundsOf(slanted),
                           .content = std::move(slanted),
                           .outline = Images::transform(matrix).map(QPolygonF(*clip))});
        }
    }

private:
    // Roles keep the items of one element apart: 0 is its artwork, 1 and up its halos, -1 a
    // slanted clip, -2 a group and -3 a likeness.
    quint64 keyOf(const Element& element, int role) const {
        return qHashMulti(_salt, element.serial(), role);
    }
    // Serials start at 1, so a mask's salt is not 0.
    bool insideMask() const { return _salt != 0; }

    void addElement(const Element& element, const Matrix& outer, QRect window, PaintList& out) const {
        if (!element.drawn() || element.isMask() || element.alpha() < kInvisible)
            return;
        const Matrix matrix = element.matrix().then(outer);
        if (!matrix.inverted())
            return;

        PaintList mask;
        // A mask found within a mask's content is ignored. If the mask leaves nothing, the window
        // becomes empty and so does the listing.
        if (element.mask() && !insideMask())
            window = listMask(element, outer, window, mask);

        // Opacity must act on the finished picture, or overlapping parts would show through each
        // other.
        const bool plain = element.alpha() >= 1 && mask.empty();
        PaintList content;
        PaintList& items = plain ? out : content;
        addHalos(element, matrix, window, items);
        if (!addLikeness(element, matrix, window, items))
            addContent(element, matrix, window, items);

        const double alpha = std::min(element.alpha(), 1.0);
        // A single part has nothing to overlap, so its opacity is multiplied instead: 0.4 within
        // 0.5 gives 0.2.
        if (content.size() == 1 && mask.empty()) {
            out.push_back(std::move(content.front()));
            out.back().alpha *= alpha;
        } else if (!content.empty()) {
            out.push_back({.key = keyOf(element, -2),
                           .bounds = boundsOf(content),
                           .alpha = alpha,
                           .content = std::move(content),
                           .mask = std::move(mask)});
        }
    }

    /// Gives the part of the window that the mask leaves. A plain rectangle needs no items.
    static QRect listMask(const Element& element, const Matrix& outer, const QRect& window,
                          PaintList& items) {
        // Callers must pass an element with a parent. A mask held elsewhere goes through the
        // display into that parent's units and on through `outer`, which need not lead to the
        // display: with the mask at 100 and an unscaled parent at 30, it lies at 70.
        const Element& mask = *element.mask();
        const Matrix parentToDisplay = element.parent()->displayMatrix();
        const Matrix matrix =
            mask.parent() == element.parent() || !mask.parent()
                ? mask.matrix().then(outer)
                : mask.displayMatrix().then(parentToDisplay.inverted().value_or(Matrix())).then(outer);
        // Visibility is not asked, but a mask outside the frame or without area hides the whole
        // element.
        if (!mask.inFrame() || !matrix.inverted())
            return {};
        // Only the mask's content is listed, so its own opacity and filters have no effect.
        Lister(element.serial()).addContent(mask, matrix, window, items);

        if (items.size() == 1 && items.front().artwork && items.front().matrix.isUpright()) {
            if (const auto rect = items.front().artwork->soleRectangle()) {
                const QRect left = window & Images::snapped(items.front().matrix.map(*rect));
                items.clear();
                return left;
            }
        }
        return boundsOf(items);
    }

    void addHalos(const Element& element, const Matrix& matrix, const QRect& window, PaintList& out) const {
        int role = 0;
        for (const Filter& filter : element.filters()) {
            // The item shares ownership of the halo, because its artwork pointer alone would not
            // keep it alive.
            const auto halo = std::make_shared<Halo>(element, filter);
            addArtwork({.key = keyOf(element, ++role), .artwork = halo.get(), .halo = halo, .matrix = matrix},
                       window, out);
        }
    }

    /// Lists what a container holds as one picture, where it should be.
    bool addLikeness(const Element& element, const Matrix& matrix, const QRect& window,
                     PaintList& out) const {
        // Making a likeness lists the whole subtree to find its extent, so these cheaper tests
        // come first.
        if (!_asOne || !*_asOne || insideMask() || element.children().empty() || !(*_asOne)(element))
            return false;
        const double scale = Images::scaleOf(Images::transform(matrix));
        auto likeness = std::make_shared<Likeness>(element, scale);
        const QSizeF pixels = likeness->extent().size() * scale;
        // In a window of 1000 by 800 the limit is 400,000 pixels: 500 by 600 becomes one picture,
        // 800 by 600 does not.
        if (pixels.isEmpty() || pixels.width() * pixels.height() > kLargestLikeness * double(_screen))
            return false;
        // Moving from its first frame on, so that a bitmap of about its scale serves while it turns.
        addArtwork({.key = keyOf(element, -3),
                    .artwork = likeness.get(),
                    .halo = likeness,
                    .matrix = matrix,
                    .rough = true},
                   window, out);
        return true;
    }

    static void addArtwork(PaintItem item, const QRect& window, PaintList& out) {
        const QRectF extent = item.artwork->extent();
        item.bounds =
            Images::pixelsOf(item.matrix.map(extent)).adjusted(-kFringe, -kFringe, kFringe, kFringe) & window;
        // The extent needs its own test, since the fringe gives even an empty one some bounds.
        if (!extent.isEmpty() && !item.bounds.isEmpty())
            out.push_back(std::move(item));
    }

    quint64 _salt;
    // Borrowed from the caller of listContent, and so valid only during that call.
    const AsOne* _asOne;
    qint64 _screen;
};

} // namespace

// The element's own placement, opacity, mask and filters are left out and `matrix` stands in for
// the placement. A halo can therefore list its element without meeting itself.
PaintList listContent(const Element& element, const Matrix& matrix, const QRect& window, const AsOne& asOne) {
    PaintList items;
    Lister(0, &asOne, qint64{window.width()} * window.height()).addContent(element, matrix, window, items);
    return items;
}

QRect boundsOf(const PaintList& items) {
    // Starts as a null rectangle, which adds nothing to a union and is the result for an empty
    // list.
    QRect all;
    for (const PaintItem& item : items)
        all |= item.bounds;
    return all;
}
