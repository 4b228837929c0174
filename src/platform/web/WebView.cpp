#include "platform/web/WebView.h"

#include "platform/core/Run.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"
#include "platform/web/WebPage.h"

#include <QImage>
#include <QLibrary>
#include <QLoggingCategory>
#include <QPainter>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr double kDesignHeight = 720;
constexpr double kScrollShare = 0.6;
// In real time: a page is at rest after one such pause, and is given up on after so many.
constexpr int kQuietMilliseconds = 400;
constexpr int kMostQuietRounds = 50;

struct Engine {
    WebPage::Open open = nullptr;
    QString error;
};

/// Once loaded, for the rest of the run.
std::optional<Engine>& loadedEngine() {
    static std::optional<Engine> engine;
    return engine;
}

/// The switches that the engine reads as it loads, set on this thread before anything else may read them.
void prepareEngine() {
    qputenv("QT_QUICK_BACKEND", "software");
    // Chromium refuses to run its sandbox as root. Besides the helper process from which the pages' processes
    // are forked, the engine would start a second, for services outside the sandbox, which none of these
    // pages needs: the first page waits for its helper to start, and on one core the other start took half
    // of the core meanwhile.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            QByteArray("--disable-gpu --disable-background-networking --no-unsandboxed-zygote") +
                (geteuid() == 0 ? " --no-sandbox" : ""));
    // The engine's report on itself asks for an OpenGL context, and crashes without one.
    QLoggingCategory::setFilterRules("qt.webenginecontext=false");
}

/// On any thread: the libraries of the engine are most of its start.
Engine loadPlugin(const QString& path) {
    QLibrary plugin(path);
    const auto open = reinterpret_cast<WebPage::Open>(plugin.resolve(WebPage::kOpenName));
    return {open, open ? QString() : plugin.errorString()};
}

WebPage::Open engine() {
    if (!loadedEngine()) {
        prepareEngine();
        loadedEngine() = loadPlugin(Device::current().webPlugin);
    }
    if (!loadedEngine()->open)
        trace(loadedEngine()->error);
    return loadedEngine()->open;
}

} // namespace

void WebView::loadEngine(Callback<void()> ready) {
    const QString plugin = Device::current().webPlugin;
    if (plugin.isEmpty() || loadedEngine()) {
        Loop::post({ready.owner(), [ready] { ready(); }});
        return;
    }
    prepareEngine();
    // Kept also when whoever asked has gone, for the next view.
    Loop::compute<Engine>([plugin] { return loadPlugin(plugin); },
                          {Run::owner(), [ready](const Engine& loaded) {
                               if (!loadedEngine())
                                   loadedEngine() = loaded;
                               ready();
                           }});
}

Ref<WebView> WebView::open(QSize size, const QString& folder) {
    const WebPage::Open openPage = Device::current().webPlugin.isEmpty() ? nullptr : engine();
    if (!openPage)
        return nullptr;
    auto view = Ref<WebView>::adopt(new WebView(size));
    view->_page.reset(openPage({size, size.height() / kDesignHeight, folder,
                                Callback<void(const QImage&)>(view.get(), &WebView::onPainted),
                                Callback<void(bool)>(view.get(), &WebView::onFinished)}));
    return view->_page ? view : nullptr;
}

WebView::WebView(QSize size)
    : _picture(std::make_unique<QImage>(size, QImage::Format_RGB32)), _quiet(std::make_unique<QTimer>()) {
    _picture->fill(Qt::white);
    _quiet->callOnTimeout([this] {
        _activity->progressed();
        if (!_loading || ++_quietRounds > kMostQuietRounds) {
            _quiet->stop();
            _activity.reset();
        }
    });
}

WebView::~WebView() = default;

void WebView::load(const QString& location) {
    _address = Files::isAddress(location) ? QUrl(location) : QUrl::fromLocalFile(location);
    reload();
}

void WebView::reload() {
    _loading = true;
    _page->load(_address);
    awaitPainting();
}

void WebView::scroll(int direction) {
    _page->scroll(direction < 0 ? -kScrollShare : kScrollShare);
    awaitPainting();
}

void WebView::awaitPainting() {
    _activity.emplace();
    _quietRounds = 0;
    _quiet->start(kQuietMilliseconds);
}

void WebView::onFinished(bool loaded) {
    _loading = false;
    awaitPainting();
    // Posted, because a listener may end the view, which must not happen inside the engine's signal.
    if (!loaded)
        Loop::post({this, [this] { dispatchEvent(Event(LOAD_ERROR)); }});
}

void WebView::onPainted(const QImage& picture) {
    std::memcpy(_picture->bits(), picture.constBits(), _picture->sizeInBytes());
    revise();
    contentChanged();
}

QRectF WebView::bounds() const {
    return _picture->rect();
}

void WebView::paint(QPainter& painter) const {
    painter.drawImage(0, 0, *_picture);
}
