#pragma once

#include "practice/app/Activity.h"

/// A game's way through its characters, from the last to the first and then round again.
class GameWalk {
public:
    GameWalk(BaseScene& game, Activity::List list, bool studyLesson)
        : _game(game), _list(std::move(list)), _left(_list.size()), _studyLesson(studyLesson) {}

    /// Starts the activities' music; with nothing to play it ends the game instead and gives false.
    bool begin();
    /// The next character. An element without one ends the game, and gives none.
    std::optional<QString> take();
    /// The character that `take` gives next, if it gives one.
    std::optional<QString> next() const;
    bool atEnd() const { return _left == 0; }
    /// Starts another pass: of a lesson at once and in a new order, of the course's earlier days when the
    /// teacher wants it.
    void review(Action goOn);

    const Activity::List& list() const { return _list; }
    bool studyLesson() const { return _studyLesson; }

private:
    void restart(Activity::List list);

    BaseScene& _game;
    Activity::List _list;
    qsizetype _left;
    bool _studyLesson;
};
