/*
 * Opens a page in two steps: `load` starts the web engine, and `openPage` creates the view once
 * that is ready. Without an address or a view the scene ends with a toast.
 */
#include "home/app/WebScene.h"

#include "dataserver/entry/TeachingDoc.h"
#include "platform/core/Trace.h"
#include "platform/web/WebView.h"

void WebScene::load() {
    BaseScene::load();
    if (_url.isEmpty()) {
        endScene();
        Global::alert("这份教案没有内容");
        return;
    }
    WebView::loadEngine({this, &WebScene::openPage});
}

void WebScene::openPage() {
    // With 1280 by 720 at scale 1.5 the view gets 1920 by 1080 pixels, and the inverse scale below
    // fits it back into 1280 by 720.
    _webView = WebView::open({qRound(_width * scaleX()), qRound(_height * scaleY())}, _folder);
    if (!_webView) {
        endScene();
        Global::alert("无法显示网页");
        return;
    }
    // The page is made of the screen's own pixels.
    _webView->setScale(1 / scaleX(), 1 / scaleY());
    // Attached before `load`, so an early failure is caught too.
    _webView->addEventListener(WebView::LOAD_ERROR, this, [this] { trace("cannot load " + _url); });
    addChild(_webView);
    _webView->load(_url);
}

void WebScene::keyUpHandle(const KeyEvent& e) {
    // While the engine loads, only Back has anything to do.
    if (!_webView)
        return BaseScene::keyUpHandle(e);
    switch (e.keyCode) {
    case Key::Left: _webView->reload(); break;
    case Key::Up: _webView->scroll(-1); break;
    case Key::Down: _webView->scroll(1); break;
    default: BaseScene::keyUpHandle(e);
    }
}

void WebScene::unload() {
    BaseScene::unload();
    _webView = nullptr;
}

TeachingDocViewer::TeachingDocViewer(const TeachingDoc& document)
    : WebScene(document._htmlPath, document._rootFile) {}
