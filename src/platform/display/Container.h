#pragma once

#include "platform/display/Drawing.h"
#include "platform/display/Element.h"

/// An element that holds others, first at the back, over a drawing surface of its own.
class Container : public Element {
public:
    Container();
    ~Container() override;

    /// Puts the child in front, taking it from the parent it had. Null is ignored.
    void addChild(Element* child);
    /// False, with nothing changed, for an index past the end and for a child that holds this container.
    bool addChildAt(Element* child, int index);
    /// Makes a child and puts it in front.
    template <class T, class... Args>
    Ref<T> addNew(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Does nothing for an element that is not a child.
    void removeChild(Element* child);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Null past the end.
    Element* childAt(int index) const;
    /// -1 for an element that is not a child.
    int childIndex(const Element* child) const;
    /// Whether the element is this container or lies anywhere inside it.
    bool contains(const Element* element) const;
    /// The child of that instance name and type, or null. "bar.title" names a child of a child.
    template <class T = Element>
    T* child(const QString& name) const {
        return dynamic_cast<T*>(find(name));
    }
    /// Copy the list before a walk that adds or removes children.
    const std::vector<Ref<Element>>& children() const override { return _children; }

    Drawing& drawing() { return _drawing; }
    const Drawing& drawing() const { return _drawing; }

    QRectF bounds() const override;
    Element* elementAt(QPointF point) override;
    const Artwork* artwork() const override { return _drawing.isEmpty() ? nullptr : &_drawing.shown(); }

private:
    Element* find(const QString& name) const;

    std::vector<Ref<Element>> _children;
    Drawing _drawing{*this};
};
