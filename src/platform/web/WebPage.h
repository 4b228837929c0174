#pragma once

#include <QSize>
#include <QUrl>

#include <functional>

class QImage;

/// A page of the web engine, which lives in a plugin because it triples the time and memory of a launch. The
/// page has no window: it hands over its pixels, so the keys never leave the player. Internal to the
/// platform.
class WebPage {
public:
    struct Setup {
        QSize size;
        double zoom = 1;
        /// The only folder whose files the page may open; empty for none.
        QString folder;
        std::function<void(const QImage&)> painted;
        std::function<void(bool loaded)> finished;
    };
    /// The plugin's one function; null when the engine cannot start.
    using Open = WebPage* (*)(const Setup&);
    static constexpr auto kOpenName = "openWebPage";

    virtual ~WebPage() = default;

    virtual void load(const QUrl& address) = 0;
    /// By that share of the page's visible height.
    virtual void scroll(double share) = 0;
};
