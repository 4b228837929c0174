#pragma once

#include "dataserver/entry/PyExtraInfo.h"
#include "frame/ui/BaseScene.h"
#include "frame/ui/PinyinGrid.h"

/// The breakdown of a syllable: its blend sound, a card for each of its parts, which leads to that part's
/// study page, and characters that are read this way.
class PyBanduStudyScene : public BaseScene {
public:
    static constexpr int ITEM_SIZE = 360;
    static constexpr int ITEM_HZ_SIZE = 110;
    static constexpr int ITEM_HZ_MAX = 10;

    /// `py` is tone-marked, and `hz` a character with that reading.
    PyBanduStudyScene(QString py, QString hz);

    static QStringList partsOf(const PyExtraInfo& info);
    /// `hz` first, then those that the class has been taught, then the others.
    static QStringList charactersOf(const QString& py, const QString& hz);

private:
    enum class Row { Top, Parts };

    void load() override;
    void loadComplete(MovieClip* clip) override;
    void unload() override;
    void keyUpHandle(const KeyEvent& e) override;

    void addSyllable();
    void addParts();
    void addCharacters();
    void moveSideways(int step);
    void activate();
    void playBlend() const;
    void drawFocus();

    QString _py;
    QString _hz;
    Bytes _pyPdSound;
    QStringList _pyArray;
    std::vector<Ref<PinyinGrid>> _cards;
    Ref<MovieClip> _closeBtn;
    Row _menuType = Row::Parts;
    int _menuIndex = 0;
};
