#pragma once

#include "platform/display/Container.h"

#include <QSize>
#include <QStringList>

#include <functional>

/// The root of the display tree. Its units are the screen's pixels and its ground is black. Key, swipe,
/// keypad and application events arrive here.
class Display : public Container {
public:
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    /// The window was closed or the process was told to end.
    static constexpr EventType<Event> CLOSE{"close"};

    static Display& root();

    QSize size() const { return _size; }
    /// Set once, before the player starts.
    void setSize(QSize size);

    /// Every text that shows now, from the back to the front.
    QStringList visibleTexts() const;
    /// Visits every element that is drawn, from the back to the front, with its matrix to the screen and the
    /// part of the screen that the clips around it leave. Masks are not visited.
    void forEachDrawn(const std::function<void(const Element&, const Matrix&, const QRectF&)>& visit) const;

    /// Paints ahead, out of sight, the bitmaps that an element would need where it stands, so that showing it
    /// later only copies them. For an element that is hidden now and shown in a later frame, unchanged.
    void rasterizeAhead(const Element& element) const;

private:
    QSize _size{1280, 720};
};
