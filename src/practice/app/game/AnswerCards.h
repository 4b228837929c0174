#pragma once

#include "platform/movie/MovieClip.h"

#include <QStringList>

/// The four answer cards of a layout and the hand that points at one of them.
class AnswerCards : public Object {
public:
    static constexpr int kMost = 4;

    /// A card that the layout lacks is left out.
    explicit AnswerCards(MovieClip& layout);

    int count() const { return static_cast<int>(_cards.size()); }
    /// Lays the cards face down, with a character under each, and hides the hand.
    void deal(const QStringList& characters, const QString& right);
    /// Does nothing for cards that are already face up.
    void turnUp(Action done = {});

    /// An index that is no card's hides the hand.
    void pointAt(int index);
    int pointed() const { return _pointed; }
    /// Marks the card under the hand as right or wrong, with its sounds. The right one hides the hand.
    bool judge();

private:
    struct Card {
        Ref<MovieClip> clip;
        Ref<Element> text;
    };

    void showTurn(int frame);
    void showFace(int index, int frame, Rgb ink);

    std::vector<Card> _cards;
    Ref<MovieClip> _hand;
    QStringList _characters;
    QString _right;
    int _pointed = -1;
    int _turnFrame = 0;
    Timer _turning;
    Action _turned;
};
