/*
 * Builds the whole prompt in the constructor. The veil is a drawing and not a child, so a box
 * whose library clip is missing has no children, which is what `isComplete` tests.
 */
#include "frame/ui/TishiBox.h"

#include "frame/ui/BaseUI.h"
#include "frame/ui/Global.h"

TishiBox::TishiBox(const QString& str, bool alp) {
    if (alp)
        drawing().fillRect({0, 0, Global::WIDTH, Global::HEIGHT}, 0, 0.6);
    const auto clip = MovieClip::fromLibrary("DialogTishi");
    if (!clip)
        return;
    clip->setPointerEnabled(false);
    addChild(clip);
    if (MovieClip* place = BaseUI::getMovieClip(clip, "tishiTxt")) {
        const auto text = BaseSprite::createTextEng(str, 40, false, Align::Left, 0xFFFFFF);
        text->setPosition(-30, -text->height() / 2);
        place->addChild(text);
    }
}
