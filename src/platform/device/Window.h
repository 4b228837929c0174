#pragma once

#include <functional>
#include <memory>

/// Shows the display on the screen, steps the clock in real time and passes on the keyboard and the pointer.
/// Closing it, SIGTERM and SIGINT ask for the orderly shut-down.
class Window {
public:
    enum class Mode { FullScreen, Windowed };

    /// Gives the display its size, so it is made before the player starts.
    explicit Window(Mode mode);
    ~Window();

    /// Returns after `Device::exit`. The window shows once the files asked for so far have been read, so that
    /// its first picture is a whole one; `shown` is called after that picture.
    void run(std::function<void()> shown = {});

private:
    class Surface;
    std::unique_ptr<Surface> _surface;
};
