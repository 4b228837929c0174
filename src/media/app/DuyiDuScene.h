#pragma once

#include "dataserver/entry/MediaInfo.h"
#include "frame/ui/BaseScene.h"
#include "media/ui/Marquee.h"
#include "platform/display/Bitmap.h"

#include <QSet>

#include <optional>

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
    /// Releases the covers of every page kept, or of those too far from `page` when one is given.
    void releaseCovers(std::optional<int> page = std::nullopt);
    /// The item of one of the pages beside the covered one: slots 0 to 5 on the next page, 6 to 11 on the one
    /// before; none past the catalogue's ends.
    std::optional<int> besideIndex(int slot) const;
    /// Loads one cover of the pages beside the current one a frame, so that a turn finds them ready.
    void loadNextCover();
    /// Makes the bitmap of a cover at the scale of a cell without the focus.
    void scaleAsShown(const ImageSprite& cover);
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
    /// Two pages before the first, so that no page nor any beside it has its covers.
    static constexpr int kNoPage = -2;

    /// The page whose covers, and those of the pages on either side of it, may be loaded.
    int _coveredPage = kNoPage;
    /// Of the covers beside that page, the next to load: 0 to 5 on the next page, 6 to 11 on the one before.
    int _nextCover = 0;
    /// The covers beside that have been scaled as they will be shown, by serial.
    QSet<quint64> _scaledCovers;
    Ref<Bitmap> _scaler = make<Bitmap>(1, 1);
    Timer _coversAhead;
    Row _row = TYPE_MENU;
    int _curTab = 0;
    int _curItem = 0;
    int _curButton = Search;
    bool _turningPages = false;
    Ref<Marquee> _marquee = make<Marquee>();
};
