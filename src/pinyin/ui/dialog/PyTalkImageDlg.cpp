/*
 * Shows the picture and the explanation of one pinyin on a library panel and lets the arrow keys
 * scroll the text. The record is looked up on construction; without it or the panel, loading ends
 * the scene.
 */
#include "pinyin/ui/dialog/PyTalkImageDlg.h"

#include "dataserver/model/HzModel.h"
#include "media/ui/ImageSprite.h"

PyTalkImageDlg::PyTalkImageDlg(const QString& py) : _pyInfo(HzModel::getPyInfo(py)) {}

void PyTalkImageDlg::load() {
    BaseDialog::load();
    const auto panel = MovieClip::fromLibrary("PinyinImage");
    if (!_pyInfo || !panel) {
        endScene();
        return;
    }
    if (MovieClip* area = getMovieClip(panel, "img")) {
        const auto picture = make<ImageSprite>(area->width(), area->height());
        area->removeChildren();
        area->addChild(picture);
        picture->load("data/py_image/" + _pyInfo->_pyTalkImage + ".png");
    }
    setTextField(panel, "tf_py", _pyInfo->_py);
    _text = setTextField(panel, "tf", _pyInfo->_pyTalkText);
    addUI(panel, CENTER, CENTER);
    // A largest scroll position above 1 means that the text does not fit, so the hint appears only
    // then.
    if (_text && _text->maxScrollV() > 1)
        Global::alert("按向下键查看更多内容");
}

void PyTalkImageDlg::keyUpHandle(const KeyEvent& e) {
    BaseDialog::keyUpHandle(e);
    // The text is null if loading ended early, and keys then scroll nothing.
    if (_text && (e.keyCode == Key::Up || e.keyCode == Key::Down))
        _text->setScrollV(_text->scrollV() + (e.keyCode == Key::Up ? -1 : 1));
}
