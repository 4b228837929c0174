#pragma once

#include "platform/input/InputEvents.h"

#include <QList>
#include <QPoint>

#include <set>

/// The arrows that are down, for what moves as long as one is held.
class HeldArrows {
public:
    static constexpr int kStep = 5;

    static bool isArrow(Key key) {
        return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
    }

    void follow(const KeyEvent& e) {
        if (e.isDown() && isArrow(e.keyCode))
            _held.insert(e.keyCode);
        else
            _held.erase(e.keyCode);
    }
    void clear() { _held.clear(); }

    /// This frame's step for each arrow that is held.
    QList<QPoint> steps() const {
        QList<QPoint> steps;
        for (const Key key : _held)
            steps << QPoint((key == Key::Right) - (key == Key::Left), (key == Key::Down) - (key == Key::Up)) *
                         kStep;
        return steps;
    }

private:
    std::set<Key> _held;
};
