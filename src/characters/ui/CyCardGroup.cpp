/*
 * Holds a row of word cards and keeps the selected one in the middle by sliding the whole row.
 * Keys change the index or press the current card, and each change of index or focus runs through
 * `update`, which sets focus, scale and visibility and starts the slide. When the slide ends, a
 * frame timer loads the neighbours' pictures until none is left. `load` leaves its cards hidden,
 * so an `update` has to follow it.
 */
#include "characters/ui/CyCardGroup.h"

#include "frame/utils/SoundPlayer.h"
#include "platform/display/Tween.h"

namespace {

constexpr double kCardTop = 72;
constexpr double kRestingScale = 0.8;
constexpr double kSlideSeconds = 0.4;

} // namespace

void CyCardGroup::load(const QList<CyInfo>& cyArray) {
    // An empty list leaves the former cards and the index in place.
    if (cyArray.isEmpty())
        return;
    _row->removeChildren();
    _cards.clear();
    _index = 0;
    _row->setPosition(_width / 2.0, kCardTop + _cardSize.height() / 2.0);
    for (const CyInfo& word : cyArray) {
        const auto card = _row->addNew<CyCard>(_cardSize.width(), _cardSize.height());
        card->load(word);
        // The size before `push_back` is this card's index: with a pitch of 720 the cards stand at
        // 0, 720 and 1440.
        card->setX(static_cast<double>(_cards.size()) * pitch());
        card->setVisible(false);
        _cards.push_back(card);
    }
}

void CyCardGroup::update() {
    bool rescaled = false;
    for (int i = 0; i < std::ssize(_cards); ++i) {
        CyCard& card = *_cards[i];
        const bool selected = _focus && i == _index;
        const double scale = selected ? 1 : kRestingScale;
        // Compared before `setScale` below, or no change would be seen.
        rescaled |= card.scaleY() != scale;
        card.setFocus(selected);
        card.setScale(scale);
        card.setVisible(std::abs(i - _index) <= 1);
    }
    // When the selection moves, two cards change their scale, and this puts a card that was left
    // on its back to the front again.
    if (rescaled) {
        for (const auto& card : _cards)
            card->reset();
    }
    _ahead.stop();
    // Once the row rests and no card turns, the neighbours' pictures are decoded, so that the next step only
    // moves cards.
    if (_focus)
        Tween::to(_row, kSlideSeconds, {.x = _width / 2.0 - _index * pitch()},
                  {this, [this] {
                       _ahead.everyFrame({this, &CyCardGroup::loadAhead});
                   }});
}

void CyCardGroup::loadAhead() {
    // Not while a card turns over, whose frames cost the most.
    if (std::ranges::any_of(_cards, [](const auto& card) { return card->isFliping(); }))
        return;
    // A true result means that a picture was still to be loaded, which is enough for this frame.
    // Once both neighbours have nothing left, the timer stops.
    for (const int neighbour : {_index + 1, _index - 1}) {
        if (neighbour >= 0 && neighbour < std::ssize(_cards) && _cards[neighbour]->loadPicture())
            return;
    }
    _ahead.stop();
}

void CyCardGroup::setFocus(bool focus) {
    if (std::exchange(_focus, focus) != focus)
        update();
}

void CyCardGroup::keyHandle(const KeyEvent& e) {
    if (Tween::running(_row))
        return;
    switch (e.keyCode) {
    case Key::Left: step(-1); break;
    case Key::Right: step(1); break;
    case Key::Ok: press(); break;
    case Key::Up:
    case Key::Back:
        setFocus(false);
        dispatchEvent(SelectEvent(SelectEvent::SELECT_TOTOP));
        SoundPlayer::playSelect();
        break;
    default: break;
    }
}

void CyCardGroup::step(int direction) {
    if (_pressed && _pressed->isFliping())
        return;
    if (const int next = _index + direction; next >= 0 && next < std::ssize(_cards)) {
        _index = next;
        SoundPlayer::stop();
        update();
    } else {
        // Past either end the index stays, and the listener learns which edge was hit.
        dispatchEvent(SelectEvent(direction < 0 ? SelectEvent::SELECT_TOLEFT : SelectEvent::SELECT_TORIGHT));
    }
    SoundPlayer::playSelect();
}

void CyCardGroup::press() {
    if (_cards.empty() || _cards[_index]->isFliping())
        return;
    _pressed = _cards[_index];
    if (_pressed->isFore())
        _pressed->playCySound();
    else
        _pressed->flip();
    dispatchEvent(SelectEvent(SelectEvent::SELECT_ONCLICK));
}

void CyCardGroup::unload() {
    _ahead.stop();
    Tween::remove(_row);
}
