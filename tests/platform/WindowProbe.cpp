// A real window, filled with one colour, that prints what reaches the display root.

#include "platform/core/Loop.h"
#include "platform/core/Run.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Window.h"
#include "platform/display/Display.h"
#include "platform/input/InputEvents.h"

#include <QThread>

#include <iostream>

int main(int argc, char** argv) {
    const Application application(argc, argv, Application::Output::Screen);
    Window window(Window::Mode::FullScreen);
    Display& root = Display::root();
    // Its colour comes from the worker thread a little later, as a layout read from the disk would.
    Loop::inBackground(
        [] { QThread::msleep(200); },
        {Run::owner(), [&root] { root.drawing().fillRect(QRectF(QPointF(), root.size()), 0x5BB56A); }});

    for (const auto type : {KeyEvent::DOWN, KeyEvent::UP}) {
        root.addEventListener(type, Run::owner(), [](const KeyEvent& event) {
            std::cout << event.type() << ' ' << static_cast<int>(event.keyCode) << std::endl;
        });
    }
    root.addEventListener(PointerEvent::CLICK, Run::owner(), [](const PointerEvent& event) {
        std::cout << "click " << event.position.x() << ' ' << event.position.y() << std::endl;
    });
    for (const auto type : {Display::ACTIVATE, Display::DEACTIVATE, Display::CLOSE})
        root.addEventListener(type, Run::owner(),
                              [](const Event& event) { std::cout << event.type() << std::endl; });
    root.addEventListener(Display::CLOSE, Run::owner(), [] { Device::current().exit(); });

    Device::current().keepAwake();
    window.run();
}
