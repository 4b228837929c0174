#pragma once

#include "dataserver/entry/ThreePy.h"
#include "frame/ui/BaseScene.h"
#include "pinyin/ui/PyCardGroup.h"
#include "pinyin/utils/PartnerCursor.h"

/// The blending study: a menu of the partners with which a pinyin makes syllables, and under it the tone
/// cards of the highlighted combination.
class PyExtraScene : public BaseScene {
public:
    explicit PyExtraScene(const QString& py);

private:
    enum class Type { Initial, Final, WholeSyllable };

    struct Item {
        Ref<MovieClip> clip;
        QString partner;
    };

    void load() override;
    void loadComplete(MovieClip* clip) override;
    void unload() override;
    void keyUpHandle(const KeyEvent& e) override;
    void onLongKeyHandle(const KeyEvent& e) override;

    QStringList inTeachingOrder(QStringList partners) const;
    void fillItems(const QStringList& partners);
    MovieClip* medialClip(int index) const;
    void drawMenu();
    void loadCards();
    std::optional<QString> currentPartner() const;
    void onMenuKey(Key key);
    void toggleMedial();
    void focusCards();

    QString _py;
    Type _type = Type::WholeSyllable;
    QStringList _itemSavePys;
    QList<ThreePy> _threePyInfos;
    PartnerCursor _cursor;
    std::optional<int> _menuJmSelectIndex;
    Ref<MovieClip> _menu;
    /// The items that are shown.
    std::vector<Item> _items;
    Ref<PyCardGroup> _pyCard;
};
