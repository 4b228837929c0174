#pragma once

#include "dataserver/entry/PyTyBanduInfo.h"
#include "frame/ui/BaseScene.h"
#include "media/ui/BaseMediaSprite.h"
#include "media/ui/MediaControlBar.h"

#include <variant>

/// The media player: it plays a list of catalogue items or readings one after another, downloads what is
/// missing, and leads from the text in front of the class to a fill-in test or a read-along dialog.
class VideoScene : public BaseScene {
public:
    using Playlist = std::variant<QList<Ref<MediaInfo>>, QList<Ref<ReadInfo>>>;

    /// `curIndex` is an index of the list. `py` is given for the rhyme of a pinyin.
    VideoScene(Playlist dataList, int curIndex, const QString& py = {});

    void keyHandle(const KeyEvent& e) override;
    void pause() override;
    void resume() override;
    void onTextShowModeChanged(bool change);

    BaseMediaSprite& mediaView() const { return *_media; }

protected:
    /// Starts a test or a dialog, which `slot` remembers while it is open. The item pauses when the scene
    /// enters and goes on when it ends.
    void study(Weak<BaseScene>& slot, const Ref<BaseScene>& scene);

    Weak<BaseScene> _banduDialog;
    Weak<BaseScene> _hzTestScene;

private:
    void load() override;
    void unload() override;
    void onItemArrived(bool arrived);
    void buildParts();
    void showArrowHint();

    void playCurrent();
    void loadWhenPresent(const Ref<MediaInfo>& files, int type, int id);
    void onItemEnded();
    void playNeighbour(int step);
    bool isStudying() const { return _banduDialog || _hzTestScene; }

    void keyDownHandle(const KeyEvent& e) override;
    void keyUpHandle(const KeyEvent& e) override;
    void onSideKey(const KeyEvent& e);
    void onUp();
    void onDown();
    void onOk(const KeyEvent& e);
    void pressButton();

    bool barShown() const { return _bar && _bar->visible(); }
    void showBar();
    void hideBar();
    void updateBar();

    void openChooser();
    void openTest();
    void openReadAlong();

    Playlist _dataList;
    int _curIndex;
    int _mediaTotal;
    QString _curPy;
    std::optional<PyTyBanduInfo> _curPyBanduInfo;
    LoopType _loopType = LoopType::All;
    int _menuIndex = MediaControlBar::MENU_ITEM_PLAY_BTN;
    /// The item ended while the player was not in front.
    bool _isToNext = false;
    int _longKeyCount = 0;
    bool _musicStopped = false;

    /// What shows before the first item.
    Ref<MovieClip> _curtain;
    Ref<BaseMediaSprite> _media;
    /// Null until the first item has arrived.
    Ref<MediaControlBar> _bar;
    Timer _barTimer;
    int _barTicks = 0;
    /// The item whose files are being downloaded.
    Ref<MediaInfo> _download;
};

/// The player as it is opened for the rhyme of a pinyin.
class PyTyVideoScene : public VideoScene {
public:
    PyTyVideoScene(Playlist dataList, int curIndex, const QString& py)
        : VideoScene(std::move(dataList), curIndex, py) {}
};
