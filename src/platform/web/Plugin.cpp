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
        _profile.setUrlRequestInterceptor(&_guard);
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

    bool start() {
        QQmlComponent component(&_engine);
        component.setData(kView, QUrl());
        _view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"profile", QVariant::fromValue(&_profile)}, {"zoom", _setup.zoom}})));
        if (!_view) {
            qWarning("%s", qUtf8Printable(component.errorString()));
            return false;
        }
        _view->setSize(_setup.size);
        _view->setParentItem(_window.contentItem());
        connect(_view.get(), SIGNAL(finished(bool)), this, SLOT(onFinished(bool)));
        return true;
    }

    void load(const QUrl& address) override { call("open", address); }
    void scroll(double share) override { call("scroll", share); }

private Q_SLOTS:
    void onFinished(bool loaded) { _setup.finished(loaded); }

private:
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
    QQuickWebEngineProfile _profile;
    QQmlEngine _engine;
    Offscreen _control;
    QQuickWindow _window{&_control};
    std::unique_ptr<QQuickItem> _view;
};

} // namespace

extern "C" Q_DECL_EXPORT WebPage* openWebPage(const WebPage::Setup& setup) {
    auto page = std::make_unique<Page>(setup);
    return page->start() ? page.release() : nullptr;
}

#include "Plugin.moc"
