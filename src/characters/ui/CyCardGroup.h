#pragma once

#include "characters/ui/CyCard.h"
#include "frame/base/SelectEvent.h"
#include "platform/input/InputEvents.h"

/// The words of a lesson as a sliding row of cards. It reports its edges and OK by `SelectEvent`s.
class CyCardGroup : public BaseUI {
public:
    CyCardGroup(int w, int h) : BaseUI(w, h), _row(addNew<Container>()) {}

    /// Both count from the next `load`.
    void setCardSize(int w, int h) { _cardSize = {w, h}; }
    void setCardSpace(int space) { _cardSpace = space; }

    void load(const QList<CyInfo>& cyArray);
    /// Lays the cards out again.
    void update();
    bool focus() const { return _focus; }
    void setFocus(bool focus);
    /// Takes key-ups; none while the row slides.
    void keyHandle(const KeyEvent& e);
    void unload();

private:
    void step(int direction);
    /// Loads the picture of a neighbour of the focused card that has none yet, one in a frame.
    void loadAhead();
    void press();
    int pitch() const { return _cardSize.width() + _cardSpace; }

    Ref<Container> _row;
    std::vector<Ref<CyCard>> _cards;
    QSize _cardSize{720, 405};
    int _cardSpace = 0;
    int _index = 0;
    bool _focus = false;
    Ref<CyCard> _pressed;
    Timer _ahead;
};
