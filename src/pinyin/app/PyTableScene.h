#pragma once

#include "frame/ui/BaseScene.h"

/// The board of all initials, finals and whole syllables, from which any of them is studied.
class PyTableScene : public BaseScene {
public:
    /// The cell to which an arrow leads, past the empty one; none for Up from the top row.
    static std::optional<int> neighbourOf(int index, Key arrow);

private:
    void load() override;
    void loadComplete(MovieClip* clip) override;
    QString usageKey() const override;
    void keyUpHandle(const KeyEvent& e) override;

    void onExitButtonKey(Key key);
    void onCellKey(Key key);
    void onStudied(const QVariant& lastPy);
    void showCursor();

    Ref<MovieClip> _exitBtn, _cursorCell;
    int _index = 0;
};
