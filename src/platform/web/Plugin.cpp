#include "platform/web/WebPage.h"

#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineUrlRequestInterceptor>

#include <memory>
#include <optional>

namespace {

constexpr int kPaintDelay = 15;

// A page gets no dialogs or menus, which nobody could answer with a remote.
constexpr auto kView = R"(
    import QtQuick
    import QtWebEngine
    WebEngineView {
        property real zoom
        signal finished(bool loaded)
        function scroll(share) { runJavaScript(`window.scrollBy(0, window.innerHeight * ${share})`) }
        function open(address) { url == address ? reload() : url = address }
        settings.errorPageEnabled: false
        onLoadingChanged: (info) => {
            zoomFactor = zoom
            if (info.status != WebEngineView.LoadStartedStatus)
                finished(info.status == WebEngineView.LoadSucceededStatus)
        }
        onJavaScriptDialogRequested: (request) => { request.accepted = true; request.dialogReject() }
        onAuthenticationDialogRequested: (request) => { request.accepted = true; request.dialogReject() }
    })";

class FolderGuard : public QWebEngineUrlRequestInterceptor {
public:
    explicit FolderGuard(const QString& folder)
        : _folder(folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath()) {}

    void interceptRequest(QWebEngineUrlRequestInfo& request) override {
        if (!request.requestUrl().isLocalFile())
            return;
        const QString file = QFileInfo(request.requestUrl().toLocalFile()).canonicalFilePath();
        request.block(_folder.isEmpty() || !file.startsWith(_folder + '/'));
    }

private:
    QString _folder;
};

/// Lets the engine believe that its window is on a screen; it would not paint otherwise.
class Offscreen : public QQuickRenderControl {
public:
    QWindow* renderWindow(QPoint*) override { return window(); }
};

class Page : public QObject, public WebPage {
    Q_OBJECT

public:
    explicit Page(const Setup& setup)
        : _setup(setup), _guard(setup.folder), _image(setup.size, QImage::Format_RGB32) {
        _image.fill(Qt::white);
        _window.resize(setup.size);
        _window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&_image));

        _paintTimer.setSingleShot(true);
        _paintTimer.callOnTimeout(this, &Page::paint);
        for (const auto signal :
             {&QQuickRenderControl::renderRequested, &QQuickRenderControl::sceneChanged}) {
            connect(&_control, signal, this, [this] {
                if (!_paintTimer.isActive())
                    _paintTimer.start(kPaintDelay);
            });
        }
    }

    /// Fails when the view cannot be compiled. The profile, whose making waits for the engine's first
    /// helper process to start when it is the run's first, and then the view come each in an event of its
    /// own, so that the screen moves between the pieces.
    bool start() {
        _component.setData(kView, QUrl());
        if (_component.isError()) {
            qWarning("%s", qUtf8Printable(_component.errorString()));
            return false;
        }
        QTimer::singleShot(0, this, [this] {
            _profile.emplace();
            _profile->setUrlRequestInterceptor(&_guard);
            QTimer::singleShot(0, this, &Page::makeView);
        });
        return true;
    }

    /// An address asked for before the view is made is opened when it is.
    void load(const QUrl& address) override {
        if (_view)
            call("open", address);
        else
            _address = address;
    }
    void scroll(double share) override {
        if (_view)
            call("scroll", share);
    }

private Q_SLOTS:
    void onFinished(bool loaded) { _setup.finished(loaded); }

private:
    void makeView() {
        _view.reset(qobject_cast<QQuickItem*>(_component.createWithInitialProperties(
            {{"profile", QVariant::fromValue(&*_profile)}, {"zoom", _setup.zoom}})));
        if (!_view) {
            qWarning("%s", qUtf8Printable(_component.errorString()));
            _setup.finished(false);
            return;
        }
        _view->setSize(_setup.size);
        _view->setParentItem(_window.contentItem());
        connect(_view.get(), SIGNAL(finished(bool)), this, SLOT(onFinished(bool)));
        if (const auto address = std::exchange(_address, std::nullopt))
            call("open", *address);
    }

    void call(const char* function, const QVariant& argument) {
        QMetaObject::invokeMethod(_view.get(), function, Q_ARG(QVariant, argument));
    }

    void paint() {
        _control.polishItems();
        _control.sync();
        _control.render();
        _setup.painted(_image);
    }

    // In the order in which they must outlive each other.
    Setup _setup;
    FolderGuard _guard;
    QImage _image;
    QTimer _paintTimer;
    std::optional<QQuickWebEngineProfile> _profile;
    QQmlEngine _engine;
    QQmlComponent _component{&_engine};
    Offscreen _control;
    QQuickWindow _window{&_control};
    std::unique_ptr<QQuickItem> _view;
    std::optional<QUrl> _address;
};

} // namespace

extern "C" Q_DECL_EXPORT WebPage* openWebPage(const WebPage::Setup& setup) {
    auto page = std::make_unique<Page>(setup);
    return page->start() ? page.release() : nullptr;
}

#include "Plugin.moc"
