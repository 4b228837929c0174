#pragma once

#include "platform/input/InputEvents.h"

#include <QStringList>

class TextField;

/// The input focus and the on-screen keypad, which is worked with the arrows and OK alone. While it is
/// shown, over the lower part of the display, it takes every key; its "完成" key and Back close it.
namespace Keypad {

/// Dispatched on the display root.
constexpr EventType<Event> SHOWN{"keypadShown"};
constexpr EventType<Event> HIDDEN{"keypadHidden"};

/// Gives an input field the focus and shows the keypad; null clears the focus and hides it. The focus also
/// ends when the field leaves the display or is hidden.
void focus(TextField* field);
TextField* focused();
bool shown();

/// The characters offered for toneless pinyin, best first, in fields that take Chinese.
void setCandidateSource(std::function<QStringList(const QString& pinyin)> source);

// For `Input`, which hands over what is meant for the keypad.
void keyDown(Key key, bool repeated);
void keyUp(Key key);
void type(const QString& text);
void backspace();

} // namespace Keypad
