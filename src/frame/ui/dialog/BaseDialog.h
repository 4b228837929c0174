#pragma once

#include "frame/ui/BaseScene.h"

/// A scene with a veil, through which the frozen picture of the screen below shows.
class BaseDialog : public BaseScene {
public:
    BaseDialog() : _veil(addNew<Container>()) { onDrawBackground(); }

protected:
    bool isDialog() const override { return true; }

    void onDrawBackground(Rgb color = 0, double alpha = 0.7) {
        _veil->drawing().clear();
        _veil->drawing().fillRect({0, 0, Global::WIDTH, Global::HEIGHT}, color, alpha);
    }

    /// Places a line of light text as wide as the dialog on a dark band, which hides the texts of the screen
    /// below.
    void addCaption(TextField* line, double y) {
        constexpr double kMargin = 22;
        addNew<Container>()->drawing().fillRect({0, y - kMargin, Global::WIDTH, line->height() + 2 * kMargin},
                                                0x1F1815);
        addUI(line, 0, y);
    }

    /// A dialog may clear it, and ignore keys, while a request runs.
    bool _bKeyFlg = true;

private:
    Ref<Container> _veil;
};
