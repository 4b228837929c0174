#pragma once

#include "platform/core/Events.h"
#include "platform/core/Geometry.h"

#include <QString>

class Artwork;
class Container;

/// A blurred copy of an element's silhouette that lies behind it: a glow or a drop shadow.
struct Filter {
    static Filter glow(Rgb color, double alpha, double blur, double strength);
    /// `angle` in degrees, clockwise from the right.
    static Filter dropShadow(double distance, double angle, Rgb color, double alpha, double blur = 4);

    Rgb color = 0;
    double alpha = 1;
    double blur = 4;
    double strength = 1;
    QPointF offset;

    bool operator==(const Filter&) const = default;
};

/// Anything in the display tree. An element stays fully usable while it is off the display.
class Element : public EventSource {
public:
    /// Dispatched on an element when it, or something that holds it, is put on the display.
    static constexpr EventType<Event> ADDED_TO_DISPLAY{"addedToDisplay"};

    Element();
    ~Element() override;

    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    double x() const { return _x; }
    double y() const { return _y; }
    QPointF position() const { return {_x, _y}; }
    void setX(double x) { place(_x, x); }
    void setY(double y) { place(_y, y); }
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { place(_scaleX, scale); }
    void setScaleY(double scale) { place(_scaleY, scale); }
    void setScale(double scaleX, double scaleY);
    void setScale(double scale) { setScale(scale, scale); }

    /// Degrees, clockwise about the element's origin.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { place(_rotation, degrees); }
    /// Degrees about the horizontal axis through the origin; at 90 the element is seen edge on.
    double rotationX() const { return _rotationX; }
    void setRotationX(double degrees) { place(_rotationX, degrees); }

    /// The opacity of the element and its children as one picture.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { place(_alpha, alpha); }
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    /// The size of the bounds in the parent's units. Setting one changes the scale on that axis.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    /// What the element covers in its own units, hidden children included, filters and masks not counted.
    virtual QRectF bounds() const { return {}; }
    QRectF boundsInParent() const;

    /// From the element's own units to its parent's.
    Matrix matrix() const;
    /// From the element's own units to those of the top of its tree: on the display, pixels.
    Matrix displayMatrix() const;
    QPointF toDisplay(QPointF point) const { return displayMatrix().map(point); }
    QPointF fromDisplay(QPointF point) const;

    /// The element shows only where the mask is opaque. The mask is not painted itself, whatever its
    /// visibility; it stands where its own parent puts it or, without one, beside this element.
    void setMask(Element* mask);
    Element* mask() const { return _mask; }
    bool isMask() const { return !_masked.empty(); }
    /// Shows only this rectangle of the element's own units; it also limits width and height.
    void setClip(std::optional<QRectF> clip);
    const std::optional<QRectF>& clip() const { return _clip; }
    void setFilters(std::vector<Filter> filters);
    const std::vector<Filter>& filters() const { return _filters; }

    /// When off, the pointer passes through the element and its children.
    void setPointerEnabled(bool enabled) { _pointerEnabled = enabled; }
    /// The innermost element that takes the pointer at a point of the display; null when there is none.
    virtual Element* elementAt(QPointF point);

    Container* parent() const { return _parent; }
    void removeFromParent();
    bool onDisplay() const;
    /// On the display, and neither it nor anything that holds it is hidden.
    bool showing() const;
    /// Visible, and part of the frame that its timeline shows.
    bool drawn() const { return _visible && _inFrame; }
    bool inFrame() const { return _inFrame; }

    // For the renderer and the driver.
    virtual const Artwork* artwork() const { return nullptr; }
    virtual const std::vector<Ref<Element>>& children() const;
    /// The text that this element paints, a line for each separate text.
    virtual QString shownText() const { return {}; }
    /// Changes whenever the look of the element changes in its own units.
    quint64 contentRevision() const { return _contentRevision; }
    quint64 serial() const { return _serial; }

protected:
    /// To be called when the artwork or the children have changed.
    void contentChanged();
    /// Whether the clip and the mask let a point of the display through.
    bool admits(QPointF point) const;

private:
    friend class Container;
    friend class Drawing;
    friend class MovieClip;

    void place(double& property, double value);
    void placementChanged();
    void setDrawn(bool& flag, bool value);
    QRectF clippedBounds() const;
    void announceAdded();

    QString _name;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _rotationX = 0, _alpha = 1;
    bool _visible = true;
    bool _inFrame = true;
    /// Code has moved the element, so its timeline no longer does.
    bool _placedByCode = false;
    bool _pointerEnabled = true;
    Container* _parent = nullptr;
    Ref<Element> _mask;
    std::vector<Element*> _masked;
    bool _reportingChange = false;
    std::optional<QRectF> _clip;
    std::vector<Filter> _filters;
    quint64 _contentRevision = 0;
    quint64 _serial;
};
