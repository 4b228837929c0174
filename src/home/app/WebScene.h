#pragma once

#include "frame/ui/BaseScene.h"

class TeachingDoc;
class WebView;

/// A web page over the whole screen. Up and Down scroll it, Left loads it again and Back leaves.
class WebScene : public BaseScene {
public:
    /// A local page may open the files of `folder` only.
    explicit WebScene(QString url, QString folder = {}) : _url(std::move(url)), _folder(std::move(folder)) {}

private:
    void load() override;
    void openPage();
    void unload() override;
    void keyUpHandle(const KeyEvent& e) override;

    QString _url;
    QString _folder;
    Ref<WebView> _webView;
};

/// The viewer of a teaching document.
class TeachingDocViewer : public WebScene {
public:
    explicit TeachingDocViewer(const TeachingDoc& document);
};
