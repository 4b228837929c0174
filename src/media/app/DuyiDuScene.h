#pragma once

#include "dataserver/entry/MediaInfo.h"
#include "frame/ui/BaseScene.h"
#include "media/ui/Marquee.h"

/// The reading library: the media catalogue by class, six items to a page, those that the children can read
/// best first. Its bottom row searches, turns pages and opens the help.
class DuyiDuScene : public BaseScene {
public:
    static constexpr int TYPE_MENU_MAX = 7, TYPE_ITEM_MAX = 6, TYPE_BOTTOM_MENU_MAX = 3, PAGE_ITEM_MAX = 6;

    /// Every key-up acts, also that of a long press.
    void keyHandle(const KeyEvent& e) override;

private:
    enum Row { TYPE_MENU, TYPE_ITEM, TYPE_BOTTOM_MENU };
    enum Button { Search, PageTurning, Help };

    void load() override;
    void loadComplete(MovieClip* clip) override;
    void unload() override;
    QString usageKey() const override { return "dyd"; }

    void openTab(int tab);
    void setList(QList<Ref<MediaInfo>> list);
    void releaseCovers();
    int itemCount() const { return static_cast<int>(_list.size()); }
    int page() const { return _curItem / PAGE_ITEM_MAX; }

    void draw();
    void drawTabs();
    void drawCells();
    void fillCell(MovieClip& cell, int index, bool focused);
    void fillPicture(MovieClip& cell, int index, bool focused);
    void drawBottomRow();

    void tabKey(Key key);
    void itemKey(Key key);
    void bottomKey(Key key);
    void pressButton();
    void moveToRow(Row row);
    void moveToItem(int index);
    void play();
    void onSearch(const QVariant& result);

    QList<Ref<MediaInfo>> _list;
    /// The page whose covers may be loaded.
    int _coveredPage = 0;
    Row _row = TYPE_MENU;
    int _curTab = 0;
    int _curItem = 0;
    int _curButton = Search;
    bool _turningPages = false;
    Ref<Marquee> _marquee = make<Marquee>();
};
