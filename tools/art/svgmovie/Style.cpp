/*
 * Works out the look of an element from its own attributes and those of the elements around it,
 * and builds the figure, label or field to be drawn. A Style is a chain of nodes from the
 * outermost to the innermost; appliedTo adds one, and giver finds the nearest that has an
 * attribute. Colours, numbers and paints are mostly looked up through giver. The chain holds plain
 * pointers, so the nodes must outlive it, and it must have at least one node before anything is
 * looked up. A figure's outline is made before its paints, because a gradient can be measured
 * against its bounds.
 */
#include "svgmovie/Style.h"

#include "svgmovie/Outlines.h"
#include "svgmovie/Values.h"

#include <QColor>

namespace svgmovie {
namespace {

using movie::Paint;
using movie::Stroke;

constexpr Rgb kRgbBits = 0xFFFFFF;
constexpr double kDefaultFontSize = 32;
/// From the middle of a line of characters down to its baseline, in font sizes.
constexpr double kMiddleToBaseline = 0.36;

// Looked up before Qt's own names, so "teal" means the shade given here. "none" becomes a colour
// with no opacity, which later steps take to mean that nothing is painted.
const QHash<QString, QString> kPalette{
    {"paper", "#FFF8E7"}, {"ink", "#3B2F2A"},   {"sky", "#9FD8F0"},   {"meadow", "#5BB56A"},
    {"pine", "#2F7D4F"},  {"sun", "#FFC83D"},   {"focus", "#E99100"}, {"coral", "#EF6B4A"},
    {"teal", "#1F7A8C"},  {"plum", "#652D90"},  {"brick", "#C8452A"}, {"sand", "#D9BE8A"},
    {"cream", "#F6E9CB"}, {"honey", "#D99A12"}, {"wood", "#9A6A44"},  {"none", "transparent"},
};

Argb faded(Argb color, double opacity) {
    // Scales the opacity that the colour already has: 128 at 0.5 becomes 64.
    return Argb(qRound(qAlpha(color) * std::clamp(opacity, 0.0, 1.0))) << 24 | (color & kRgbBits);
}

} // namespace

void fade(Paint& paint, double opacity) {
    paint.color = faded(paint.color, opacity);
    for (Paint::Stop& stop : paint.stops)
        stop.color = faded(stop.color, opacity);
}

// Returns a longer copy and leaves this one as it is, so siblings can start from the same parent
// style.
Style Style::appliedTo(const Node& node) const {
    Style style = *this;
    style._ancestry.push_back(&node);
    return style;
}

// If no node has the attribute, the innermost one is returned. Asking it then yields the caller's
// fallback, and an error still has a place to name.
const Node& Style::giver(const QString& attribute) const {
    const auto nearest = std::find_if(_ancestry.rbegin(), _ancestry.rend(),
                                      [&](const Node* node) { return node->has(attribute); });
    return nearest == _ancestry.rend() ? *_ancestry.back() : **nearest;
}

double Style::number(const QString& attribute, double fallback) const {
    return giver(attribute).number(attribute, fallback);
}

Argb Style::color(const Node& node, const QString& attribute, const QString& fallback) const {
    const QString written = node.value(attribute, fallback);
    // The second condition stops color="currentColor" from looking itself up for ever; it falls
    // through and fails as no colour.
    if (written == "currentColor" && attribute != "color")
        return color(giver("color"), "color", "ink");
    // Qt reads eight digits with the opacity first, and SVG with it last.
    const bool hasOpacity = written.startsWith('#') && written.size() == qsizetype(qstrlen("#RRGGBBAA"));
    // "#11223380" is handed over as "#80112233".
    const QColor read = QColor::fromString(hasOpacity ? '#' + written.last(2) + written.sliced(1).chopped(2)
                                                      : kPalette.value(written, written));
    if (!read.isValid())
        node.failOn(attribute, "a colour");
    return read.rgba();
}

// The opacity is looked up separately and can come from a different ancestor than the colour.
Argb Style::solid(const QString& attribute) const {
    const Argb opaque = color(giver(attribute), attribute, attribute == "fill" ? "black" : "none");
    return faded(opaque, number(attribute + "-opacity", 1));
}

Paint Style::paint(const QString& attribute, const movie::Path& path, Sources& sources) const {
    const Node& node = giver(attribute);
    if (node.value(attribute).startsWith("url(")) {
        // Resolved from the node that wrote the reference, as its file and parameters decide what
        // the reference means.
        Paint made = gradient(sources.referenced(node, node.value(attribute)), boundsOf(path), sources);
        fade(made, number(attribute + "-opacity", 1));
        return made;
    }
    const Argb plain = solid(attribute);
    // Full transparency gives an empty paint, whose kind figure tests to leave out the stroke.
    return qAlpha(plain) == 0 ? Paint{} : Paint{.kind = Paint::Kind::Solid, .color = plain};
}

Paint Style::gradient(const Node& node, const QRectF& bounds, Sources& sources) const {
    Paint made;
    if (node.tag == "linearGradient") {
        made.kind = Paint::Kind::Linear;
        made.from = {node.fraction("x1", 0), node.fraction("y1", 0)};
        made.to = {node.fraction("x2", 1), node.fraction("y2", 0)};
    } else if (node.tag == "radialGradient") {
        made.kind = Paint::Kind::Radial;
        made.from = {node.fraction("cx", 0.5), node.fraction("cy", 0.5)};
        made.radius = node.fraction("r", 0.5);
    } else {
        node.fail("this is used as a paint and is no gradient");
    }

    made.matrix = transformOf(node, "gradientTransform");
    // Without gradientUnits the coordinates are fractions of the shape's bounds.
    if (!node.choice<bool>("gradientUnits", {{"userSpaceOnUse", true}, {"objectBoundingBox", false}})) {
        // Bounds without width or height would flatten the matrix. The fault is reported on the
        // shape, not on the gradient, which other shapes may share.
        if (bounds.isEmpty())
            _ancestry.back()->fail("a gradient on a flat shape needs gradientUnits=\"userSpaceOnUse\"");
        // Goes after gradientTransform and stretches the unit square over the bounds: in 100 by 50
        // at (10,20), the point (0.5,0.5) lands on (60,45).
        made.matrix = made.matrix.then({bounds.width(), 0, 0, bounds.height(), bounds.x(), bounds.y()});
    }

    // Only the stops are borrowed, and only by a gradient without any. The coordinates, units and
    // transform stay its own.
    const bool borrows = node.children.empty() && node.has("href");
    const Node holder = borrows ? sources.referenced(node, node.value("href")) : node;
    double offset = 0;
    for (const Node& stop : holder.children) {
        // Offsets never run backwards: 0.6 followed by 0.4 is read as 0.6 twice.
        offset = std::clamp(stop.fraction("offset", 0), offset, 1.0);
        made.stops.push_back(
            {offset, faded(color(stop, "stop-color", "black"), stop.number("stop-opacity", 1))});
    }
    if (made.stops.empty())
        node.fail("the gradient has no stops");
    return made;
}

movie::Figure Style::figure(const Node& shape, Sources& sources) const {
    movie::Figure made{.path = outlineOf(shape)};
    // A line encloses nothing, so an inherited fill is not even looked up.
    if (shape.tag != "line")
        made.fill = paint("fill", made.path, sources);
    // The figure has a single flag for both rules, and a clip-rule anywhere up the chain goes
    // before fill-rule.
    const QString rule = giver("clip-rule").has("clip-rule") ? "clip-rule" : "fill-rule";
    made.evenOdd = giver(rule).choice<bool>(rule, {{"nonzero", false}, {"evenodd", true}});

    Stroke& stroke = made.stroke;
    stroke.width = number("stroke-width", 1);
    if (stroke.width > 0)
        stroke.paint = paint("stroke", made.path, sources);
    // The attributes below are not read, and so not checked, for a shape without a visible stroke.
    if (stroke.paint.kind == Paint::Kind::None)
        return made;

    if (giver("paint-order").value("paint-order").startsWith("stroke"))
        shape.fail("paint-order is supported on <text> only");
    using enum Stroke::Cap;
    using Join = Stroke::Join;
    const Node &cap = giver("stroke-linecap"), &join = giver("stroke-linejoin");
    stroke.cap =
        cap.choice<Stroke::Cap>("stroke-linecap", {{"butt", Butt}, {"round", Round}, {"square", Square}});
    stroke.join = join.choice<Join>("stroke-linejoin",
                                    {{"miter", Join::Miter}, {"round", Join::Round}, {"bevel", Join::Bevel}});
    if (const Node& dashed = giver("stroke-dasharray"); dashed.value("stroke-dasharray") != "none") {
        const std::vector<double> dashes = dashed.numbers("stroke-dasharray");
        stroke.dashes = dashes;
        // An odd list is repeated so that dashes and gaps pair up: 5 3 2 becomes 5 3 2 5 3 2. It
        // is inserted from a separate copy, because a vector cannot be given a range of its own
        // elements to insert.
        if (dashes.size() % 2 != 0)
            stroke.dashes.insert(stroke.dashes.end(), dashes.begin(), dashes.end());
    }
    return made;
}

TextFormat Style::textFormat() const {
    const Node& family = giver("font-family");
    // Only the first family counts, without its single quotes: "'pinyin', serif" gives "pinyin".
    // If that one is unknown it fails, and the rest are not tried.
    const QString first = family.value("font-family", "device").section(',', 0, 0).remove('\'').trimmed();
    return {
        .font = family.meaning<Font>("font-family", first,
                                     {{"device", Font::Device},
                                      {"character", Font::Character},
                                      {"pinyin", Font::Pinyin},
                                      {"sans-serif", Font::Device},
                                      {"WenQuanYi Micro Hei", Font::Device},
                                      {"AR PL KaitiM GB", Font::Character},
                                      {"Andika", Font::Pinyin}}),
        .size = number("font-size", kDefaultFontSize),
        .align =
            giver("text-anchor")
                .choice<Align>("text-anchor",
                               {{"start", Align::Left}, {"middle", Align::Center}, {"end", Align::Right}}),
        .bold = giver("font-weight").choice<bool>("font-weight", {{"normal", false}, {"bold", true}}),
        .letterSpacing = number("letter-spacing", 0),
    };
}

movie::Label Style::label(const Node& text) const {
    movie::Label made{.text = text.text.simplified(), .format = textFormat()};
    // Text takes plain colours only, as solid cannot read a "url(...)". The opacity is split off
    // into alpha, from 0 to 1, and format.color keeps the rest.
    const Argb fill = solid("fill");
    made.format.color = fill & kRgbBits;
    made.alpha = qAlpha(fill) / 255.0;
    made.outlineColor = solid("stroke");
    // An invisible outline gets no width, whatever stroke-width says.
    made.outlineWidth = qAlpha(made.outlineColor) == 0 ? 0 : number("stroke-width", 1);

    const bool centred =
        giver("dominant-baseline")
            .choice<bool>("dominant-baseline", {{"auto", false}, {"central", true}, {"middle", true}});
    // The label is placed by its baseline, so centred text moves down: at size 50 by 18.
    const double drop = centred ? kMiddleToBaseline * made.format.size : 0;
    made.matrix = Matrix::translation(text.number("x"), text.number("y") + drop);
    return made;
}

movie::Field Style::field(const Node& rect) const {
    // Looks at the element's own fill only, so a field can stand in a group that has one.
    if (rect.value("fill", "none") != "none")
        rect.fail("a text field is not painted: \"color\" gives its text a colour");
    movie::Field made{.size = rectOf(rect).size(), .format = textFormat(), .text = rect.value("data-text")};
    made.format.color = color(giver("color"), "color", "ink") & kRgbBits;
    made.format.leading = rect.number("data-leading");

    QStringList options = wordsOf(rect.value("data-field"));
    // Both switches are taken out first, so a word that is left has to name an overflow: "wrap
    // ellipsis" sets wordWrap and Ellipsis. Of several such words the last one counts.
    made.wordWrap = options.removeAll("wrap") > 0;
    made.centeredVertically = options.removeAll("middle") > 0;
    for (const QString& option : options)
        made.overflow = rect.meaning<Overflow>("data-field", option,
                                               {{"clip", Overflow::Clip},
                                                {"visible", Overflow::Visible},
                                                {"ellipsis", Overflow::Ellipsis},
                                                {"shrink", Overflow::Shrink}});
    return made;
}

} // namespace svgmovie
