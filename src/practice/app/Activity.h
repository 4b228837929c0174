#pragma once

#include "dataserver/model/RecordModel.h"
#include "frame/ui/BaseScene.h"

/// What the flash-card practice and the four games share: their list, their opening and ending, the prompt
/// between two passes, and their large characters.
namespace Activity {

/// Only `hz` of a record counts.
using List = QList<RecordModel::StudiedHz>;

/// The frames of a button.
constexpr int kNormal = 1, kPressed = 2;

/// A record for each character of a lesson.
List listOf(const QString& characters);

/// Said when there are characters, but none of them has what the activity needs.
constexpr auto NOTHING_USABLE = "这些汉字还没有可以练习的内容哦！";

/// Ends the scene with the message that nothing has been studied.
void endEmpty(BaseScene& scene);
/// Ends the scene with `NOTHING_USABLE`.
void endUnusable(BaseScene& scene);
/// Opens the prompt. Right leads to `goOn`, and Back ends the scene.
void askToGoOn(BaseScene& scene, const QString& text, Action goOn);

/// Shows a button pressed for as long as the key of this event is down.
void showPress(MovieClip* button, const KeyEvent& e);
/// Shows one of the lines with which a layout tells the keys; they count from 0.
template <class Line>
void showHint(const Container* layout, Line line) {
    BaseUI::setMovieClipFrame(layout, "hint", static_cast<int>(line) + 1);
}
/// Adds a line in the character font, centred on a point.
Ref<TextField> addText(Container& holder, const QString& text, double size, QPointF centre = {},
                       Rgb color = 0, double letterSpacing = 0);
/// The character's syllable; empty when the lexicon does not know it.
QString syllableOf(const QString& hz);

} // namespace Activity
