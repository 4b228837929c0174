#pragma once

#include "frame/ui/dialog/BaseDialog.h"
#include "frame/utils/PySoundPlayer.h"

/// Lists the readings of a character and lets the class hear each. OK on the one that the card teaches ends
/// it with that reading as its result.
class PySelectDlg : public BaseDialog {
public:
    static constexpr int ITEM_SPACE = 24;

    /// `py` is the reading in the line, and `studyPy` the one that has study content.
    PySelectDlg(QString py, QString hz, QStringList pyAll, QString studyPy);

private:
    void load() override;
    void unload() override;
    void keyUpHandle(const KeyEvent& e) override;

    void addItems();
    void drawFocus();
    void step(int distance);
    void slideHelp(bool shown);
    void activate();

    QString _py, _hz;
    QStringList _pyAll;
    QString _studyPy;
    int _index;
    bool _onHelp = false;
    bool _helpShown = false;
    Ref<MovieClip> _face;
    QList<Ref<MovieClip>> _items;
    PySoundPlayer _player;
};
