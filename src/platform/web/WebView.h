#pragma once

#include "platform/core/Loop.h"
#include "platform/display/Artwork.h"
#include "platform/display/Element.h"

#include <QSize>
#include <QUrl>

class QTimer;
class WebPage;

/// A web page as an element, sized in the screen's pixels and laid out as if it were 720 units high. The
/// engine is loaded when the first view is made.
class WebView : public Element, private Artwork {
public:
    static constexpr EventType<Event> LOAD_ERROR{"webLoadError"};

    /// Loads the engine's libraries on the worker, so that the screen goes on moving and answering the keys
    /// meanwhile, and then calls `ready`; at once when they are loaded, or when there is no engine.
    static void loadEngine(Callback<void()> ready);
    /// Null when the engine cannot be had. Of local files, the page can open only those in `folder`. Loads
    /// the engine, unless `loadEngine` has.
    static Ref<WebView> open(QSize size, const QString& folder = {});
    ~WebView() override;

    /// An address, or the path of a file in the view's folder.
    void load(const QString& location);
    void reload();
    /// Up for a negative direction.
    void scroll(int direction);

    QRectF bounds() const override;
    const Artwork* artwork() const override { return this; }

private:
    explicit WebView(QSize size);

    QRectF extent() const override { return bounds(); }
    void paint(QPainter& painter) const override;
    const QImage* image() const override { return _picture.get(); }

    void onPainted(const QImage& picture);
    void onFinished(bool loaded);
    void awaitPainting();

    std::unique_ptr<QImage> _picture;
    QUrl _address;
    bool _loading = false;
    /// Makes a hand-stepped clock wait until the page has loaded and come to rest.
    std::optional<Loop::Activity> _activity;
    std::unique_ptr<QTimer> _quiet;
    int _quietRounds = 0;
    std::unique_ptr<WebPage> _page;
};
