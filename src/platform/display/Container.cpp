/*
 * Keeps counted references to child elements in a list, back to front, and a plain pointer from
 * each child to its parent. The methods that add and remove keep the two in step and pass the
 * change on through placementChanged or contentChanged. Lookups by index or name read the list,
 * and the search by point goes through it from the front.
 */
#include "platform/display/Container.h"

#include <algorithm>

Container::Container() = default;

Container::~Container() {
    // Children may outlive the container through references held elsewhere, so their pointers to
    // it are cleared.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Container::addChild(Element* child) {
    addChildAt(child, numChildren());
}

bool Container::addChildAt(Element* child, int index) {
    // A container contains itself, so adding one to itself is refused too.
    const auto* holder = dynamic_cast<const Container*>(child);
    if (!child || index < 0 || index > numChildren() || (holder && holder->contains(this)))
        return false;
    if (childAt(std::min(index, numChildren() - 1)) == child)
        return true;

    // Leaving the old parent may drop the last other reference to the child.
    const Ref<Element> held = child;
    const bool wasOnDisplay = child->onDisplay();
    child->removeFromParent();
    // Taking the child out of this same list shortens it by one: with A, B and C, addChild(A)
    // passes 3 but inserts at 2, which gives B, C, A.
    _children.insert(_children.begin() + std::min(index, numChildren()), held);
    child->_parent = this;
    child->placementChanged();
    if (!wasOnDisplay && onDisplay())
        child->announceAdded();
    return true;
}

void Container::removeChild(Element* child) {
    if (!child || child->_parent != this)
        return;
    child->placementChanged();
    child->_parent = nullptr;
    // Last, since this may destroy the child.
    _children.erase(_children.begin() + childIndex(child));
}

void Container::removeChildren() {
    // The list is already empty during the loop, while the old references last until the loop
    // ends.
    for (const auto& child : std::exchange(_children, {}))
        child->_parent = nullptr;
    contentChanged();
}

Element* Container::childAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[index].get() : nullptr;
}

int Container::childIndex(const Element* child) const {
    const auto found = std::ranges::find(_children, child, &Ref<Element>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Container::contains(const Element* element) const {
    while (element && element != this)
        element = element->parent();
    return element != nullptr;
}

Element* Container::find(const QString& name) const {
    if (const qsizetype dot = name.indexOf('.'); dot >= 0) {
        const auto* holder = child<Container>(name.left(dot));
        return holder ? holder->find(name.mid(dot + 1)) : nullptr;
    }
    // Several frames may each have a child of the name; the one that shows comes first.
    Element* found = nullptr;
    for (const auto& child : _children) {
        if (child->name() == name && (!found || (child->inFrame() && !found->inFrame())))
            found = child;
    }
    // An unnamed child would match an empty name, so that result is dropped.
    return name.isEmpty() ? nullptr : found;
}

QRectF Container::bounds() const {
    QRectF all = _drawing.extent();
    for (const auto& child : _children) {
        if (child->inFrame())
            all |= child->boundsInParent();
    }
    return all;
}

Element* Container::elementAt(QPointF point) {
    if (!admits(point))
        return nullptr;
    // Children lie over the container's own drawing, so the frontmost is asked first and the
    // drawing's extent last.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Element* hit = (*child)->elementAt(point))
            return hit;
    }
    return _drawing.extent().contains(fromDisplay(point)) ? this : nullptr;
}
