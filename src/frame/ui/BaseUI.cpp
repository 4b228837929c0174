/*
 * Gives screens their tools for layouts made elsewhere: find a child by name, set its text or
 * frame, place it, move it, or swap a text field for a new one. The setters go through the
 * lookups, so a missing child ends in null and not in a crash. Focus is shown by clip frames, and
 * the focus functions here keep those frames in step with the target in `FocusUtil`.
 */
#include "frame/ui/BaseUI.h"

#include "frame/utils/FocusUtil.h"
#include "media/ui/QvTextField.h"
#include "platform/core/Trace.h"
#include "platform/display/Tween.h"

namespace {

constexpr int kNormalFrame = 1;
constexpr int kFocusedFrame = 2;

void copyBox(const TextField& from, TextField& to) {
    to.setFormat(from.format());
    to.setSize(from.width(), from.height());
    to.setWordWrap(from.wordWrap());
    to.setOverflow(from.overflow());
    to.setCenteredVertically(from.centeredVertically());
}

// The parent is read from the old element, so the successor goes in first. Removal comes last
// because the parent may hold the last reference; callers read the name and text before this and
// must not touch the old field afterwards.
void takePlace(Element& old, Element& successor) {
    successor.setPosition(old.position());
    if (Container* parent = old.parent())
        parent->addChild(&successor);
    old.removeFromParent();
}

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
    // A view 1280 wide centres a child 200 wide at 540. Exactly -1 always means the middle, so it
    // cannot be used as a position.
    sp->setPosition(x == CENTER ? (_width - sp->width()) / 2 : x,
                    y == CENTER ? (_height - sp->height()) / 2 : y);
    // An order of 0 also means in front; only values from 1 up are taken as an index.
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
        // Wrapping goes off before measuring, so that the old box does not limit the measured
        // width.
        field->setWordWrap(false);
        field->setOverflow(Overflow::Visible);
        field->setSize(field->textWidth() + 8, field->textHeight() + 4);
    }
    return field;
}

MovieClip* BaseUI::setMovieClipFrame(const Container* parent, const QString& name, int frame) {
    MovieClip* clip = getMovieClip(parent, name);
    // A frame past the end leaves the clip as it was, yet the clip is still returned: a result
    // that is not null does not prove that the frame is shown.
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

Ref<TextField> BaseUI::fillBox(MovieClip* box, const Ref<TextField>& field) {
    field->setCenteredVertically(true);
    // Without a box the field keeps its size and is handed back with no parent.
    if (box) {
        field->setSize(box->width(), box->height());
        box->addChild(field);
    }
    return field;
}

void BaseUI::setFocus(MovieClip* mc) {
    if (!mc)
        return;
    auto* holder = dynamic_cast<MovieClip*>(FocusUtil::_target.get());
    // Only a clip standing on the focus frame is put back; one that shows another frame, say 3,
    // keeps it.
    if (holder && holder->currentFrame() == kFocusedFrame)
        holder->gotoAndStop(kNormalFrame);
    FocusUtil::setFocus(mc);
    // A clip with a single frame takes the focus without any visible change.
    if (mc->totalFrames() > 1)
        mc->gotoAndStop(kFocusedFrame);
}

void BaseUI::clearFocus(std::initializer_list<MovieClip*> clips) {
    FocusUtil::removeFocus();
    for (MovieClip* clip : clips) {
        if (clip)
            clip->gotoAndStop(kNormalFrame);
    }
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

// The name is not carried over, so the new field must be reached through the returned reference.
Ref<QvTextField> BaseUI::convertQvTextFiled(TextField* tf) {
    if (!tf)
        return nullptr;
    auto field = make<QvTextField>();
    copyBox(*tf, field->getMainTF());
    field->setText(tf->text());
    takePlace(*tf, *field);
    return field;
}

Ref<TextField> BaseUI::convertTextFiled(TextField* tf) {
    if (!tf)
        return nullptr;
    auto field = make<TextField>(tf->format(), tf->text());
    field->setName(tf->name());
    copyBox(*tf, *field);
    takePlace(*tf, *field);
    return field;
}
