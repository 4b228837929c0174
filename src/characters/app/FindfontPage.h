#pragma once

#include "characters/ui/BoardButton.h"
#include "frame/ui/BaseScene.h"

/// The character finder: the teacher builds a syllable on a board of initials, finals and tones, and the
/// dictionary's characters with that reading appear in a strip above it.
class FindfontPage : public BaseScene {
public:
    void keyHandle(const KeyEvent& e) override;

private:
    using Row = FinderRules::Row;
    using Buttons = QList<Ref<BoardButton>>;

    void load() override;
    QString usageKey() const override { return "xyx3"; }

    template <class Button>
    void addButtons(Row row, int count, int top);
    Ref<MovieClip> addArrow(int side);
    Buttons& buttons(Row row) { return _rows[static_cast<int>(row)]; }
    BoardButton* current() { return buttons(_place.row).value(_place.index); }
    void moveFocus(FinderRules::Place place);

    void activate();
    void chooseInitial(BoardButton& button);
    void chooseFinal(BoardButton& button);
    void chooseTone(BoardButton& button);
    void markChosen(Row row, const BoardButton* chosen);
    void clearTone();
    void resetSTone();
    void resetSTone2();
    void update();
    void showStrip(int first);

    std::array<Buttons, 4> _rows;
    FinderRules::Place _place;
    Ref<MovieClip> _hand, _leftArrow, _rightArrow;
    Ref<Container> _strip;
    Ref<TextField> _pinyinTF;

    /// The chosen initial and final, and the chosen tone or 0.
    QString _sToneStr, _yToneStr;
    int _tone = 0;
    /// The numbered syllable of the choice.
    QString _noTonePy;
    QStringList _characters;
    int _firstShown = 0;
};
