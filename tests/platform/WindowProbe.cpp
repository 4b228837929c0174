// A real window, filled with one colour, that prints what reaches the display root.

#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/core/Run.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Window.h"
#include "platform/display/Display.h"
#include "platform/display/Tween.h"
#include "platform/input/InputEvents.h"

#include <QElapsedTimer>
#include <QThread>

#include <iostream>

namespace {

/// Both come after the window has come to rest and its clock sleeps.
constexpr int kTimerDelay = 3000;
constexpr int kWorkerDelay = 5000;

} // namespace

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
    // Down starts what a resting window must wake for: a timer, and a result from the worker that starts a
    // tween. Each prints the real milliseconds it took.
    const auto rested = make<Container>();
    root.addChild(rested.get());
    rested->drawing().fillRect({0, 0, 40, 40}, 0x1F7A8C);
    rested->setPosition({100, 600});
    root.addEventListener(KeyEvent::DOWN, Run::owner(), [element = rested.get()](const KeyEvent& event) {
        if (event.keyCode != Key::Down)
            return;
        auto since = std::make_shared<QElapsedTimer>();
        since->start();
        Clock::after(kTimerDelay,
                     {Run::owner(), [since] { std::cout << "timer " << since->elapsed() << std::endl; }});
        Loop::inBackground(
            [] { QThread::msleep(kWorkerDelay); },
            {element, [element] {
                 auto moving = std::make_shared<QElapsedTimer>();
                 moving->start();
                 Tween::to(element, 1, {.x = 700},
                           {element, [moving] { std::cout << "tween " << moving->elapsed() << std::endl; }});
             }});
    });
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
