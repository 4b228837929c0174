#pragma once

#include "platform/display/Container.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Typing.h"

/// The keys of the on-screen keypad and the highlight that the arrows move over them. Internal to the
/// platform.
class KeypadView : public Container {
public:
    /// `done` is called for the "完成" key.
    KeypadView(Typing typing, Action done);
    ~KeypadView() override;

    TextField* field() const { return _typing.field(); }
    /// Stands the keypad on the lower edge of a display of that size.
    void fitTo(QSizeF display);

    void moveHighlight(Key arrow);
    void pressHighlighted();
    bool highlightedRepeats() const;

    /// From a real keyboard. The highlight goes to "完成", so that Enter ends the typing.
    void type(const QString& text);
    void backspace();

private:
    enum class Role { Character, Candidate, Page, Erase, Case, Language, Done };
    class Button;

    void addRows();
    void addCandidateRow();
    void addCharacters(int row, const QString& characters);
    Button* addButton(Role role, int row, int column, int span = 1, int value = 0);
    double rowTop(int row) const;
    QString labelOf(const Button& button) const;
    bool isUsable(const Button& button) const;
    QChar characterOf(const Button& button) const;
    Button* nearestInRow(int row, double column) const;
    void press(Button* button);
    void refresh();

    Typing _typing;
    Action _done;
    bool _capitals = false;
    int _firstRow;
    std::vector<Button*> _buttons;
    Button* _highlighted = nullptr;
    Button* _doneButton = nullptr;
    Ref<TextField> _pinyin;
};
