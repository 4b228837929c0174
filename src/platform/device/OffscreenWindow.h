#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QImage;
class Renderer;

/// The window's twin for runs without a screen. It paints the same way, into memory, and only when asked.
class OffscreenWindow {
public:
    /// Gives the display its size, so it is made before the player starts.
    explicit OffscreenWindow(QSize size);
    ~OffscreenWindow();

    /// Brings the picture up to date and tells how many pixels that took.
    qint64 paint();
    /// Paints first.
    const QImage& picture();
    bool savePng(const QString& path);

private:
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<QImage> _picture;
};
