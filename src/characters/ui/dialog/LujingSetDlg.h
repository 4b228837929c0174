#pragma once

#include "dataserver/entry/BetweenInfo.h"
#include "frame/ui/dialog/BaseDialog.h"

/// Offers the three selections of selective play and the way to the editor, and closes by itself when it is
/// left alone. It dispatches "lujingmode_set" whenever it has stored a selection.
class LujingSetDlg : public BaseDialog {
public:
    static inline const QList<int> _MODE1_ARRAY{1, 5, 9, 11, 14};
    static inline const QList<int> _MODE2_ARRAY{1, 5, 7, 14};

    /// `encData` is the deciphered movie.
    LujingSetDlg(QByteArray encData, int totaltime, Segments betweenInfos);

    void keyHandle(const KeyEvent& e) override;

private:
    /// The first three are the modes.
    enum Row { Mode1, Mode2, UserMode, OkButton };

    void load() override;
    void keyUpHandle(const KeyEvent& e) override;

    bool onSetButton() const { return _row == UserMode && _setChosen; }
    void drawFace();
    void onSecond();
    void activate();
    void store();
    void openEditor();
    void onEditorEnded(const QVariant& saved);

    QByteArray _encData;
    int _totalTime;
    Segments _segments;
    std::array<QList<int>, 3> _selections;
    int _mode = Mode1;
    int _row = Mode1;
    bool _setChosen = false;
    /// The long press of Down that opened the dialog has not ended yet.
    bool _openingPress = true;
    bool _editing = false;
    int _countdown;
    Timer _timer;
    Ref<MovieClip> _face;
};
