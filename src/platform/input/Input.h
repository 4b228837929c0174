#pragma once

#include "platform/input/InputEvents.h"

#include <QString>

/// Where input enters the player, from the window, a driver or the on-screen remote. Every call is handled
/// before it returns. Whoever calls from outside an event follows it with `Loop::runPosted`.
namespace Input {

/// Goes to the keypad while that is shown, else to the display root. A press stays with whichever of the two
/// got its first key-down.
void keyDown(Key key);
void keyUp(Key key);

/// Text from a real keyboard, for the input field that has the focus.
void type(const QString& text);
void backspace();

/// In the display's pixels. A quick, long stroke between press and release is a swipe.
void pointerDown(QPointF position);
void pointerMove(QPointF position);
void pointerUp(QPointF position);

void activate();
void deactivate();
/// Asks for the orderly shut-down.
void requestClose();

} // namespace Input
