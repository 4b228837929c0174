/*
 * Keeps one hand clip and moves it from container to container, making it on the first focus and
 * letting it go on removal. The reset gives up the hand and restores the default scale.
 */
#include "frame/utils/FocusUtil.h"

#include "platform/core/Run.h"
#include "platform/movie/MovieClip.h"

namespace {

const Run::Reset kReset([] {
    FocusUtil::removeFocus();
    FocusUtil::_scale = FocusUtil::DEFAULT_SCALE;
});

} // namespace

void FocusUtil::setFocus(Container* target, double offsetX, double offsetY) {
    if (!target)
        return;
    _target = target;
    if (!_focusObj) {
        _focusObj = MovieClip::fromLibrary("Hand");
        if (!_focusObj)
            return;
        _focusObj->setScale(_scale);
    }
    _focusObj->removeFromParent();
    // With offset -1, a target 200 wide and a hand 60 wide give x = 140; a target narrower than
    // the hand gives 0.
    _focusObj->setPosition(offsetX >= 0 ? offsetX : std::max(target->width() - _focusObj->width(), 0.0),
                           offsetY >= 0 ? offsetY : std::max(target->height() - _focusObj->height(), 0.0));
    target->addChild(_focusObj);
}

void FocusUtil::removeFocus() {
    _target = {};
    if (const auto hand = std::exchange(_focusObj, nullptr))
        hand->removeFromParent();
}
