/*
 * Walks the list backwards by counting _left down, and refills it for another pass when a game
 * asks for a review.
 */
#include "practice/app/game/GameWalk.h"

#include "frame/ui/dialog/TishiDlg.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/CommUtil.h"

bool GameWalk::begin() {
    if (_list.isEmpty()) {
        Activity::endEmpty(_game);
        return false;
    }
    BgSoundPlayer::load(BgSoundPlayer::HDBGSOUNDURL);
    return true;
}

// _left is lowered before the element is read: with three elements the first call gives _list[2]
// and leaves 2. After a review with an empty list the next call finds atEnd and ends the game.
std::optional<QString> GameWalk::take() {
    if (!atEnd() && !_list[--_left].hz.isEmpty())
        return _list[_left].hz;
    _game.endScene();
    return std::nullopt;
}

std::optional<QString> GameWalk::next() const {
    if (atEnd() || _list[_left - 1].hz.isEmpty())
        return std::nullopt;
    return _list[_left - 1].hz;
}

void GameWalk::review(Action goOn) {
    if (_studyLesson) {
        restart(CommUtil::randomArray(_list));
        return goOn();
    }
    Activity::askToGoOn(_game, TishiDlg::TVSTR2,
                        {&_game, [this, goOn] {
                             restart(RecordModel::getInstance().getDayStudyHzInfoAllNoDay());
                             goOn();
                         }});
}

void GameWalk::restart(Activity::List list) {
    _list = std::move(list);
    _left = _list.size();
}
