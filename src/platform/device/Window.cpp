#include "platform/device/Window.h"

#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/core/Run.h"
#include "platform/device/Device.h"
#include "platform/device/HeldKeys.h"
#include "platform/device/StayAwake.h"
#include "platform/display/Display.h"
#include "platform/display/Renderer.h"
#include "platform/input/Input.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <climits>
#include <csignal>
#include <limits>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr QSize kWindowedSize{1280, 720};
/// After a longer stop, such as the machine's sleep, the clock goes on from where it was.
constexpr int kMostFramesAtOnce = Clock::kFrameRate;
/// Waking up is most of what a still screen costs. After this many frames without input, painting or a new
/// call every frame the window rests: it wakes for the first frame that a timer or the painting waits for,
/// and runs what is called every frame a few frames at a time.
constexpr int kFramesUntilRest = 2 * Clock::kFrameRate;
constexpr int kFramesPerWakeAtRest = 3;
constexpr qint64 kNever = std::numeric_limits<qint64>::max();
/// A disk so slow that its files take longer than this is better shown a picture without them.
constexpr std::chrono::milliseconds kPatienceBeforeShowing{500};
constexpr std::chrono::seconds kLongestUnseen{1};

std::optional<Key> remoteKey(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select: return Key::Ok;
    case Qt::Key_Escape:
    case Qt::Key_Back: return Key::Back;
    case Qt::Key_Menu:
    case Qt::Key_MenuKB: return Key::Menu;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    default: return std::nullopt;
    }
}

/// Takes the pages of a picture that is about to be painted whole in one go, which costs the kernel less than
/// giving them one at a time as the painting reaches them. Only advice: an older kernel gives them as before.
void takePages(const QImage& picture) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(picture.constBits());
    const uintptr_t first = (start + page - 1) / page * page;
    const uintptr_t end = (start + static_cast<uintptr_t>(picture.sizeInBytes())) / page * page;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

/// A descriptor that becomes readable when the process is told to end.
int endSignals() {
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = [](int) { eventfd_write(descriptor, 1); };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
    return descriptor;
}

} // namespace

class Window::Surface : public QWindow {
public:
    explicit Surface(Mode mode) : _mode(mode) {
        setTitle("qiko");
        if (mode == Mode::FullScreen) {
            // Without a window manager nobody else would size it.
            setGeometry(screen()->geometry());
        } else {
            resize(kWindowedSize.boundedTo(screen()->availableSize()));
            setMinimumSize(size());
            setMaximumSize(size());
        }
        Display::root().setSize(size());

        Device::current().onExit = {Run::owner(), [] { QCoreApplication::exit(); }};
        Device::current().onKeepAwake = {Run::owner(), [this] { stayAwake(*this); }};
        connect(&_endSignals, &QSocketNotifier::activated, this, [this] {
            eventfd_t count = 0;
            eventfd_read(static_cast<int>(_endSignals.socket()), &count);
            deliver(Input::requestClose);
        });
        _frameTimer.setSingleShot(true);
        _frameTimer.setTimerType(Qt::PreciseTimer);
        _frameTimer.callOnTimeout(this, &Surface::wake);
    }

    void start(std::function<void()> shown) {
        _shown = std::move(shown);
        // A window that is never exposed, as on a hidden desktop, must not keep what waits for its picture.
        QTimer::singleShot(kLongestUnseen, this, [this] {
            if (const auto shown = std::exchange(_shown, nullptr))
                shown();
        });
        _mode == Mode::FullScreen ? showFullScreen() : showNormal();
        requestActivate();
        _realTime.start();
        _frameTimer.start(0);
        // What happens while the window rests, such as a result from the worker, finds the clock on time and
        // may want a frame sooner than planned.
        const auto* dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
            if (_plannedFrame != 0)
                stepDueFrames();
        });
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &Surface::replan);
    }

private:
    bool event(QEvent* event) override {
        if (Device::current().exited)
            return QWindow::event(event);
        switch (event->type()) {
        case QEvent::Close:
            event->ignore();
            deliver(Input::requestClose);
            return true;
        case QEvent::Expose:
            _wholeWindowDue = true;
            paint();
            return true;
        case QEvent::FocusIn:
        case QEvent::FocusOut: setActive(event->type() == QEvent::FocusIn); return true;
        default: return QWindow::event(event);
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (const auto key = remoteKey(event->key())) {
            deliver([&] { _keys.press(*key, event->timestamp()); });
        } else if (event->key() == Qt::Key_Backspace || !event->text().isEmpty()) {
            _keys.flush();
            deliver(
                [&] { event->key() == Qt::Key_Backspace ? Input::backspace() : Input::type(event->text()); });
        }
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (const auto key = remoteKey(event->key()))
            _keys.release(*key, event->timestamp());
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            deliver([&] { Input::pointerDown(event->position() - origin()); });
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            deliver([&] { Input::pointerUp(event->position() - origin()); });
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        deliver([&] { Input::pointerMove(event->position() - origin()); });
    }

    void setActive(bool active) {
        if (std::exchange(_active, active) == active)
            return;
        if (!active)
            _keys.releaseAll();
        deliver(active ? Input::activate : Input::deactivate);
    }

    /// What input changes is painted without waiting for the next frame, once for all the input that waits.
    void deliver(const std::function<void()>& input) {
        if (resting())
            stepDueFrames();
        if (Device::current().exited)
            return;
        _lastBusyFrame = _frames;
        input();
        Loop::runPosted();
        wakeNow();
    }

    /// Paints what has changed without waiting for the next frame, and ends a rest.
    void wakeNow() {
        _plannedFrame = 0;
        _frameTimer.start(0);
    }

    bool resting() const {
        return _frames - _lastBusyFrame > kFramesUntilRest &&
               Clock::frame() - Clock::everyFrameStarted() > kFramesUntilRest;
    }

    /// Steps the frames up to the present, passing quickly over those in which nothing is due.
    void stepDueFrames() {
        // Never from within a frame, should its logic ever wait for events.
        if (_stepping)
            return;
        const QScopedValueRollback stepping(_stepping, true);
        const qint64 due = _realTime.elapsed() * Clock::kFrameRate / 1000;
        // The frames of a planned rest are all stepped; a longer stop, such as the machine's sleep, is not.
        _frames = std::max(_frames, due - kMostFramesAtOnce - std::max<qint64>(0, _plannedFrame - _frames));
        while (_frames < due && !Device::current().exited) {
            _frames += Clock::passQuiet(due - _frames - 1) + 1;
            Clock::step();
        }
    }

    void wake() {
        stepDueFrames();
        paint();
        plan();
    }

    /// In the window's frames, which run ahead of the clock's by the frames that a long stop left out.
    qint64 wantedFrame() const {
        qint64 wanted = Clock::callsEveryFrame() ? Clock::frame() + kFramesPerWakeAtRest : kNever;
        if (const auto timer = Clock::nextTimerFrame())
            wanted = std::min(wanted, *timer);
        // An unseen window is painted whole once it shows.
        if (const auto painting = _renderer.frameWanted(); painting && isExposed())
            wanted = std::min(wanted, *painting);
        return wanted == kNever ? kNever : wanted + _frames - Clock::frame();
    }

    void plan() {
        const qint64 next = resting() ? wantedFrame() : _frames + 1;
        _plannedFrame = resting() ? next : 0;
        if (next == kNever) {
            _frameTimer.stop();
            return;
        }
        const qint64 time = next * 1000 / Clock::kFrameRate + 1;
        _frameTimer.start(static_cast<int>(std::clamp<qint64>(time - _realTime.elapsed(), 0, INT_MAX)));
    }

    /// Before the thread sleeps: what has happened since the plan may want a frame before it.
    void replan() {
        if (_plannedFrame != 0 && (resting() ? wantedFrame() : _frames + 1) < _plannedFrame)
            plan();
    }

    /// Where the display lies in a window to which the window manager has given another size.
    QPoint origin() const {
        const QSize spare = size() - Display::root().size();
        return {spare.width() / 2, spare.height() / 2};
    }

    void paint() {
        if (!isExposed() || Device::current().exited)
            return;
        QRegion region = _renderer.prepare().translated(origin());
        if (std::exchange(_wholeWindowDue, false) || _store.size() != size()) {
            _store.resize(size());
            region = QRect(QPoint(), size());
        }
        if (region.isEmpty())
            return;

        _lastBusyFrame = _frames;
        _store.beginPaint(region);
        if (const auto* picture = dynamic_cast<const QImage*>(_store.paintDevice());
            picture && std::exchange(_pages, picture->constBits()) != picture->constBits())
            takePages(*picture);
        QPainter painter(_store.paintDevice());
        const QRect display(origin(), Display::root().size());
        for (const QRect& border : region - display)
            painter.fillRect(border, Qt::black);
        painter.translate(origin());
        // The first picture is what someone waits for; what it paints straight is kept from the next one on.
        _renderer.paint(painter, (region & display).translated(-origin()),
                        std::exchange(_firstPicture, false));
        painter.end();
        _store.endPaint();
        _store.flush(region);
        if (const auto shown = std::exchange(_shown, nullptr))
            Loop::post({Run::owner(), shown});
    }

    Mode _mode;
    QBackingStore _store{this};
    Renderer _renderer;
    HeldKeys _keys{[this] { wakeNow(); }};
    QSocketNotifier _endSignals{endSignals(), QSocketNotifier::Read};
    QTimer _frameTimer;
    QElapsedTimer _realTime;
    qint64 _frames = 0;
    qint64 _lastBusyFrame = 0;
    /// While resting, the frame that the window sleeps until; 0 while awake.
    qint64 _plannedFrame = 0;
    bool _stepping = false;
    bool _active = true;
    bool _wholeWindowDue = true;
    bool _firstPicture = true;
    /// The window's picture whose pages have been taken.
    const uchar* _pages = nullptr;
    std::function<void()> _shown;
};

Window::Window(Mode mode) : _surface(std::make_unique<Surface>(mode)) {}

Window::~Window() {
    Device::current().onKeepAwake = nullptr;
}

void Window::run(std::function<void()> shown) {
    Loop::awaitBackground(kPatienceBeforeShowing);
    if (Device::current().exited)
        return;
    _surface->start(std::move(shown));
    QCoreApplication::exec();
}
