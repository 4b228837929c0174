#pragma once

#include "characters/utils/FinderRules.h"
#include "frame/ui/BaseUI.h"

/// A button of the character finder. On the board `focus` means chosen; in the strip it is the remote's
/// place.
class BoardButton : public BaseUI {
public:
    bool focus() const { return _focus; }
    void setFocus(bool focus);
    bool optional() const { return _optional; }
    void setOptional(bool optional);
    /// Shows the ring that goes with the hand.
    void setPointedAt(bool pointedAt);

    const FinderRules::Row type;
    const int number;

protected:
    BoardButton(FinderRules::Row row, int index, const QString& className);

    /// A label that does not fit between the margins is made smaller.
    void addLabel(const Ref<TextField>& label, double drop, double margin = 0);

    Ref<MovieClip> _face;

private:
    void showState();

    Ref<TextField> _label;
    bool _focus = false;
    bool _optional = true;
};

/// An initial.
class ShengMuMc : public BoardButton {
public:
    explicit ShengMuMc(int index);
};

/// A final.
class YunMuMc : public BoardButton {
public:
    explicit YunMuMc(int index);
};

/// A tone.
class ShengDiaoMc : public BoardButton {
public:
    explicit ShengDiaoMc(int index);
};

/// A character of the strip, with a badge when it has a movie.
class HanziMc : public BoardButton {
public:
    HanziMc(int index, const QString& hz, bool hasMovie);
};
