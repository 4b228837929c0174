/*
 * Takes a view out of its parent on load, and on unload restores the position, scale and parent
 * noted before.
 */
#include "media/ui/dialog/SwfFullDlg.h"

void SwfFullDlg::load() {
    BaseDialog::load();
    if (!_swf) {
        endScene();
        return;
    }
    _lender = _swf->parent();
    _oldPosition = _swf->position();
    _oldScale = {_swf->scaleX(), _swf->scaleY()};

    // The smaller ratio fits both ways: a 640x480 view on a 1280x720 screen gets min(2, 1.5) =
    // 1.5.
    const double scale =
        std::min(double{Global::WIDTH} / _swf->_width, double{Global::HEIGHT} / _swf->_height);
    _swf->setScale(scale);
    _swf->setPosition((_width - _swf->_width * scale) / 2, (_height - _swf->_height * scale) / 2);
    addChild(_swf);
}

void SwfFullDlg::keyHandle(const KeyEvent& e) {
    if (e.isUp() && (e.keyCode == Key::Ok || e.keyCode == Key::Back))
        endScene();
}

void SwfFullDlg::unload() {
    BaseDialog::unload();
    if (!_swf)
        return;
    _swf->setPosition(_oldPosition);
    _swf->setScale(_oldScale.width(), _oldScale.height());
    // The weak pointer is null if the parent has gone meanwhile.
    if (_lender)
        _lender->addChild(_swf);
}
