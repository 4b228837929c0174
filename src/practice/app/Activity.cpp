/*
 * Helpers without state of their own, which act on the scene, button or container they are given.
 * An activity builds its list with `listOf` and leaves through one of the endings or the prompt.
 */
#include "practice/app/Activity.h"

#include "dataserver/model/HzModel.h"
#include "frame/ui/dialog/TishiDlg.h"

// Characters that come twice get two records, in the order of the text.
Activity::List Activity::listOf(const QString& characters) {
    List list;
    for (const QChar character : characters)
        list.append({.hz = character});
    return list;
}

void Activity::endEmpty(BaseScene& scene) {
    Global::alert(Global::STUDY_NOTANY_HZ);
    scene.endScene();
}

void Activity::endUnusable(BaseScene& scene) {
    Global::alert(NOTHING_USABLE);
    scene.endScene();
}

void Activity::askToGoOn(BaseScene& scene, const QString& text, Action goOn) {
    // `goOn` is copied into the callback, since the answer may come after this call has returned.
    make<TishiDlg>(text)->startScene({&scene, [&scene, goOn](const QVariant& result) {
                                          if (result.toBool())
                                              goOn();
                                          else
                                              scene.endScene();
                                      }});
}

void Activity::showPress(MovieClip* button, const KeyEvent& e) {
    if (button)
        button->gotoAndStop(e.isDown() ? kPressed : kNormal);
}

Ref<TextField> Activity::addText(Container& holder, const QString& text, double size, QPointF centre,
                                 Rgb color, double letterSpacing) {
    auto field = BaseSprite::createTextHz(text, size, color, letterSpacing);
    // The size is set before the position, because the centre is taken from the bounds; the
    // gutters are added on both sides.
    field->setSize(field->textWidth() + 2 * TextField::kGutter, field->textHeight() + 2 * TextField::kGutter);
    field->setPosition(centre - field->bounds().center());
    holder.addChild(field);
    return field;
}

QString Activity::syllableOf(const QString& hz) {
    const auto info = HzModel::getHzInfo(hz);
    return info ? info->_py : QString();
}
