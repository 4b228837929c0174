#pragma once

#include "dataserver/entry/HzInfo.h"
#include "frame/ui/dialog/BaseDialog.h"

/// A character that the finder has found, with its pinyin, a word and the way into its movie. Left and Right
/// walk through the other characters of the syllable.
class FindHzDlg : public BaseDialog {
public:
    /// `py` is the numbered syllable.
    FindHzDlg(QStringList characters, int index, QString py)
        : _characters(std::move(characters)), _index(index), _py(std::move(py)) {}

private:
    void load() override;
    void unload() override;
    void keyUpHandle(const KeyEvent& e) override;

    void show(int index);
    void openMovie();
    void stopWaiting();
    void freeRecord();

    QStringList _characters;
    int _index;
    QString _py;
    Ref<HzInfo> _hzInfo;
    Ref<MovieClip> _mc;
    Ref<TextField> _pyTF, _hzTF, _ciTF;
    bool _waiting = false;
};
