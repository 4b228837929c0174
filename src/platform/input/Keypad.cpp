/*
 * Ties the input focus to a keypad view, through which the focused field is found. `focus` takes
 * down the old view, puts up one for the new field and reports a change between shown and hidden;
 * keys and text are passed on to the view. A per-frame watch ends the focus once the field is gone
 * or no longer showing.
 */
#include "platform/input/Keypad.h"

#include "platform/core/Clock.h"
#include "platform/core/Run.h"
#include "platform/display/Display.h"
#include "platform/input/KeypadView.h"

namespace {

struct KeypadState {
    Ref<KeypadView> view;
    Typing::CandidateSource source;
    Timer watch;
};

KeypadState& state() {
    return perRun<KeypadState>();
}

void closeIfFieldHasGone() {
    if (!Keypad::focused() || !Keypad::focused()->showing())
        Keypad::focus(nullptr);
}

void removeView() {
    // Must come before the view is let go, since `focused` finds the field through it.
    if (TextField* field = Keypad::focused())
        field->setCaretShown(false);
    if (const Ref<KeypadView> view = std::exchange(state().view, nullptr))
        view->removeFromParent();
    state().watch.stop();
}

void addView(TextField& field) {
    Display& root = Display::root();
    state().view = root.addNew<KeypadView>(Typing(field, state().source),
                                           Action{Run::owner(), [] { Keypad::focus(nullptr); }});
    state().view->fitTo(root.size());
    state().watch.everyFrame({Run::owner(), closeIfFieldHasGone});
    field.setCaretShown(true);
}

} // namespace

void Keypad::focus(TextField* field) {
    // Null must pass even when `focused` is null too: the field may have gone while its view still
    // stands.
    if (field && field == focused())
        return;
    // Going straight from one input field to another sends neither event.
    const bool wasShown = shown();
    removeView();
    if (field && field->input())
        addView(*field);
    if (shown() != wasShown)
        Display::root().dispatchEvent(Event(shown() ? SHOWN : HIDDEN));
}

TextField* Keypad::focused() {
    return shown() ? state().view->field() : nullptr;
}

bool Keypad::shown() {
    return state().view != nullptr;
}

void Keypad::setCandidateSource(std::function<QStringList(const QString& pinyin)> source) {
    state().source = std::move(source);
}

void Keypad::keyDown(Key key, bool repeated) {
    // Holds the view during the press, because the "完成" key removes it from within
    // `pressHighlighted`.
    const Ref<KeypadView> view = state().view;
    if (!view || key == Key::Back || key == Key::Menu)
        return;
    if (key != Key::Ok)
        view->moveHighlight(key);
    else if (!repeated || view->highlightedRepeats())
        view->pressHighlighted();
}

void Keypad::keyUp(Key key) {
    if (key == Key::Back)
        focus(nullptr);
}

void Keypad::type(const QString& text) {
    if (const Ref<KeypadView> view = state().view)
        view->type(text);
}

void Keypad::backspace() {
    if (const Ref<KeypadView> view = state().view)
        view->backspace();
}
