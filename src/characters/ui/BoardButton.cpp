/*
 * Builds the finder's buttons from library clips and paints them by state. The derived types
 * differ only in the row, clip and label or marks that their constructors choose. The setters for
 * focus and selectability store a flag and repaint through showState, which picks the frame of the
 * face and the colour of the label.
 */
#include "characters/ui/BoardButton.h"

namespace {

using FinderRules::Row;

// Frames count from 1, so these values go straight to gotoAndStop.
enum Frame { kNormal = 1, kChosen, kNotSelectable };

constexpr int kPinyinSize = 38;
constexpr int kPinyinDrop = 4;
/// The room that a label leaves at each side of its button; a longer one is made smaller to keep it.
constexpr double kLabelMargin = 7;
constexpr int kCharacterSize = 100;
constexpr Rgb kInk = 0x3B2F2A;
constexpr Rgb kChosenInk = 0xFFFFFF;
constexpr Rgb kFadedInk = 0xCFC3A6;

} // namespace

BoardButton::BoardButton(Row row, int index, const QString& className)
    : type(row), number(index), _face(MovieClip::fromLibrary(className)) {
    // Without its clip the button has no face and takes no size from it; the later steps test for
    // that.
    if (!_face)
        return;
    _width = qRound(_face->width());
    _height = qRound(_face->height());
    addChild(_face);
}

// The button's size must be known by now. A width of 100 and a margin of 7 give a label 86 wide,
// set 7 from the left; drop moves it down without changing its height. The repaint at the end
// gives the new label its colour.
void BoardButton::addLabel(const Ref<TextField>& label, double drop, double margin) {
    _label = label;
    label->setSize(_width - 2 * margin, _height);
    label->setCenteredVertically(true);
    label->setOverflow(Overflow::Shrink);
    addUI(label, margin, drop);
    showState();
}

void BoardButton::setFocus(bool focus) {
    _focus = focus;
    showState();
}

void BoardButton::setOptional(bool optional) {
    _optional = optional;
    showState();
}

void BoardButton::setPointedAt(bool pointedAt) {
    if (MovieClip* ring = getMovieClip(_face, "ring"))
        ring->setVisible(pointedAt);
}

void BoardButton::showState() {
    // Not being selectable outranks focus: a chosen button that loses its selectability shows as
    // faded, and shows as chosen again when it gets it back.
    if (_face)
        _face->gotoAndStop(!_optional ? kNotSelectable : _focus ? kChosen : kNormal);
    // The label of a character keeps the colour it was made with.
    if (_label && type != Row::hanzi)
        _label->setColor(!_optional ? kFadedInk : _focus ? kChosenInk : kInk);
}

ShengMuMc::ShengMuMc(int index) : BoardButton(Row::shengmu, index, "Pinyin") {
    addLabel(createTextPy(FinderRules::initials()[index], kPinyinSize), kPinyinDrop, kLabelMargin);
}

YunMuMc::YunMuMc(int index) : BoardButton(Row::yunmu, index, "Pinyin") {
    addLabel(createTextPy(FinderRules::finals()[index], kPinyinSize), kPinyinDrop, kLabelMargin);
}

ShengDiaoMc::ShengDiaoMc(int index) : BoardButton(Row::shengdiao, index, "Shengdiao") {
    // Both marks are set to the same tone, index 0 on frame 1.
    for (const char* mark : {"tone", "tone_chosen"})
        setMovieClipFrame(_face, mark, index + 1);
}

HanziMc::HanziMc(int index, const QString& hz, bool hasMovie) : BoardButton(Row::hanzi, index, "FontSp") {
    addLabel(createTextHz(hz, kCharacterSize), 0);
    if (MovieClip* badge = getMovieClip(_face, "boo"))
        badge->setVisible(hasMovie);
}
