#include "frame/ui/BaseUI.h"

#include "frame/utils/FocusUtil.h"
#include "platform/core/Trace.h"
#include "platform/display/Tween.h"

namespace {

constexpr int kNormalFrame = 1;
constexpr int kFocusedFrame = 2;

} // namespace

void BaseUI::setBackground(Rgb color, double alpha) {
    _backgroundColor = color;
    _backgroundAlpha = alpha;
    onDraw();
}

void BaseUI::onDraw() {
    drawing().fillRect(QRect(0, 0, _width, _height), _backgroundColor, _backgroundAlpha);
}

void BaseUI::addUI(Element* sp, double x, double y, int order) {
    if (!sp)
        return;
    sp->setPosition(x == CENTER ? (_width - sp->width()) / 2 : x,
                    y == CENTER ? (_height - sp->height()) / 2 : y);
    if (!addChildAt(sp, order > 0 ? order : numChildren()))
        trace(QString("cannot add a child at index %1").arg(order));
}

MovieClip* BaseUI::getMovieClip(const Container* parent, const QString& name) {
    return parent ? parent->child<MovieClip>(name) : nullptr;
}

TextField* BaseUI::getTextField(const Container* parent, const QString& name) {
    return parent ? parent->child<TextField>(name) : nullptr;
}

TextField* BaseUI::setTextField(const Container* parent, const QString& name, const QString& str) {
    return setTextFieldWarp(parent, name, str, false);
}

TextField* BaseUI::setTextFieldWarp(const Container* parent, const QString& name, const QString& str,
                                    bool warpContent) {
    TextField* field = getTextField(parent, name);
    if (!field)
        return nullptr;
    field->setText(str);
    if (warpContent) {
        field->setWordWrap(false);
        field->setOverflow(Overflow::Visible);
        field->setSize(field->textWidth() + 8, field->textHeight() + 4);
    }
    return field;
}

MovieClip* BaseUI::setMovieClipFrame(const Container* parent, const QString& name, int frame) {
    MovieClip* clip = getMovieClip(parent, name);
    if (clip && frame <= clip->totalFrames()) {
        clip->gotoAndStop(frame);
        clip->stopAll();
    }
    return clip;
}

MovieClip* BaseUI::stopMovieClip(const Container* parent, const QString& name) {
    MovieClip* clip = getMovieClip(parent, name);
    if (clip)
        clip->stopAll();
    return clip;
}

void BaseUI::setFocus(MovieClip* mc) {
    if (!mc)
        return;
    auto* holder = dynamic_cast<MovieClip*>(FocusUtil::_target.get());
    if (holder && holder->currentFrame() == kFocusedFrame)
        holder->gotoAndStop(kNormalFrame);
    FocusUtil::setFocus(mc);
    if (mc->totalFrames() > 1)
        mc->gotoAndStop(kFocusedFrame);
}

bool BaseUI::isFocus(const Element* mc) {
    return FocusUtil::isFocus(mc);
}

void BaseUI::moveMovieClip(Element* mc, double fromX, double toX, double fromY, double toY, double duration,
                           Action complete) {
    if (!mc)
        return;
    mc->setPosition(fromX, fromY);
    Tween::to(mc, duration, {.x = toX, .y = toY}, std::move(complete));
}

Ref<TextField> BaseUI::convertTextFiled(TextField* tf) {
    if (!tf)
        return nullptr;
    auto field = make<TextField>(tf->format(), tf->text());
    field->setName(tf->name());
    field->setPosition(tf->position());
    field->setSize(tf->width(), tf->height());
    field->setWordWrap(tf->wordWrap());
    field->setOverflow(tf->overflow());
    field->setCenteredVertically(tf->centeredVertically());
    if (Container* parent = tf->parent())
        parent->addChild(field);
    tf->removeFromParent();
    return field;
}
