#pragma once

#include "media/ui/TextShowUI.h"

#include <array>

/// Five lines, the current one on a bar in the middle.
class TextShowMutiLineUI : public TextShowUI {
public:
    TextShowMutiLineUI();

    bool update(const QStringList& lines, const QString& current, int index) override;
    QString getCurHzString() const override { return _curText; }

private:
    void showAround(const QStringList& lines, int middle);

    Ref<Container> _focusBar;
    std::array<Ref<QvTextField>, 5> _rows;
    QString _curText;
    int _previousIndex = -1;
    /// The line on the bar at the last showing, -1 before the first.
    int _shownMiddle = -1;
};
