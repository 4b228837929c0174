/*
 * Places elements in the tree, links them to masks, clips and filters, and carries word of each
 * change upwards. A moved child counts as changed content of its parent, so revisions rise from
 * the element towards the top and stop at the first hidden one. A masked element holds its mask by
 * a Ref while the mask keeps raw pointers back, and setMask and the destructor keep the two in
 * step.
 */
#include "platform/display/Element.h"

#include "platform/display/Display.h"

#include <QtMath>

namespace {

quint64 lastSerial = 0;

/// The scale at which `natural` units measure `wanted`, facing the way that `scale` does.
double scaleFor(double wanted, double natural, double scale) {
    // A wanted 50 over a natural 100 with scale -2 gives -0.5, so a mirrored element stays
    // mirrored. With nothing to measure, the old scale stays.
    return natural > 0 ? std::copysign(std::max(wanted, 0.0) / natural, scale) : scale;
}

} // namespace

Filter Filter::glow(Rgb color, double alpha, double blur, double strength) {
    return {color, alpha, blur, strength, {}};
}

Filter Filter::dropShadow(double distance, double angle, Rgb color, double alpha, double blur) {
    const double radians = qDegreesToRadians(angle);
    return {color, alpha, blur, 1, {distance * std::cos(radians), distance * std::sin(radians)}};
}

Element::Element() : _serial(++lastSerial) {}

// The mask's list holds raw pointers, so this one must leave it before the element is gone.
Element::~Element() {
    if (_mask)
        std::erase(_mask->_masked, this);
}

void Element::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void Element::setScale(double scaleX, double scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Element::setVisible(bool visible) {
    setDrawn(_visible, visible);
}

double Element::width() const {
    return boundsInParent().width();
}

double Element::height() const {
    return boundsInParent().height();
}

void Element::setWidth(double width) {
    setScaleX(scaleFor(width, clippedBounds().width(), _scaleX));
}

void Element::setHeight(double height) {
    setScaleY(scaleFor(height, clippedBounds().height(), _scaleY));
}

QRectF Element::clippedBounds() const {
    return _clip ? bounds() & *_clip : bounds();
}

QRectF Element::boundsInParent() const {
    return matrix().map(clippedBounds());
}

Matrix Element::matrix() const {
    // At 60 degrees the height halves; just past 90 the cosine turns negative and flips the
    // element.
    const double foreshortening = _rotationX == 0 ? 1 : std::cos(qDegreesToRadians(_rotationX));
    return Matrix::placing(_x, _y, _scaleX, _scaleY * foreshortening, _rotation);
}

Matrix Element::displayMatrix() const {
    if (_parent)
        return matrix().then(_parent->displayMatrix());
    if (isMask() && _masked.front()->_parent)
        return matrix().then(_masked.front()->_parent->displayMatrix());
    return matrix();
}

QPointF Element::fromDisplay(QPointF point) const {
    // Without an inverse, every point lands on the origin, which is why elementAt tests for an
    // inverse itself.
    return displayMatrix().inverted().value_or(Matrix::scaling(0, 0)).map(point);
}

void Element::setMask(Element* mask) {
    if (mask == _mask)
        return;
    // A mask that holds the element, or masks that mask each other, would keep each other alive.
    const auto* holder = dynamic_cast<const Container*>(mask);
    if (mask && (mask == this || mask->_mask || isMask() || (holder && holder->contains(this))))
        return;

    // Holding the former mask here keeps it alive through the calls below, even if this element
    // was its last owner.
    const Ref<Element> former = std::exchange(_mask, mask);
    if (former) {
        std::erase(former->_masked, this);
        former->placementChanged();
    }
    if (mask) {
        mask->_masked.push_back(this);
        mask->placementChanged();
    }
    placementChanged();
}

void Element::setClip(std::optional<QRectF> clip) {
    if (std::exchange(_clip, clip) != clip)
        contentChanged();
}

void Element::setFilters(std::vector<Filter> filters) {
    if (filters == _filters)
        return;
    _filters = std::move(filters);
    // Filters are not part of the element's own content, so its revision stays and only what
    // depends on its placement is told.
    placementChanged();
}

bool Element::admits(QPointF point) const {
    return drawn() && _pointerEnabled && !isMask() && (!_clip || _clip->contains(fromDisplay(point))) &&
           (!_mask || _mask->bounds().contains(_mask->fromDisplay(point)));
}

Element* Element::elementAt(QPointF point) {
    return admits(point) && displayMatrix().inverted() && bounds().contains(fromDisplay(point)) ? this
                                                                                                : nullptr;
}

void Element::removeFromParent() {
    if (_parent)
        _parent->removeChild(this);
}

bool Element::onDisplay() const {
    return _parent ? _parent->onDisplay() : dynamic_cast<const Display*>(this) != nullptr;
}

bool Element::showing() const {
    return drawn() && (_parent ? _parent->showing() : onDisplay());
}

const std::vector<Ref<Element>>& Element::children() const {
    static const std::vector<Ref<Element>> none;
    return none;
}

void Element::place(double& property, double value) {
    // Set before the tests, so writing the same value, or one that is not finite, also takes the
    // element from its timeline.
    _placedByCode = true;
    if (std::isfinite(value) && std::exchange(property, value) != value)
        placementChanged();
}

void Element::setDrawn(bool& flag, bool value) {
    // Tells the parent directly, because placementChanged stays silent for an element that has
    // just been hidden.
    if (std::exchange(flag, value) != value && _parent)
        _parent->contentChanged();
}

void Element::contentChanged() {
    ++_contentRevision;
    placementChanged();
}

void Element::placementChanged() {
    // A change that comes back to this element while it is being reported ends here, so a loop
    // through masks and parents cannot recurse without end.
    if (std::exchange(_reportingChange, true))
        return;
    for (Element* masked : _masked)
        masked->placementChanged();
    // What is hidden changes nothing above it, so a covered screen costs no painting.
    if (_parent && drawn())
        _parent->contentChanged();
    _reportingChange = false;
}

void Element::announceAdded() {
    // Handlers may add or remove children, so the loop runs over a copy whose Refs keep them
    // alive, and skips those that have left.
    const std::vector<Ref<Element>> held = children();
    dispatchEvent(Event(ADDED_TO_DISPLAY));
    for (const auto& child : held) {
        if (child->_parent == this)
            child->announceAdded();
    }
}
