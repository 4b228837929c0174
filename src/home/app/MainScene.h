#pragma once

#include "dataserver/controller/CourseController.h"
#include "dataserver/model/RecordModel.h"
#include "frame/ui/BaseScene.h"
#include "frame/ui/ExitConfirmation.h"
#include "home/ui/SwfPageView.h"

class AdvertUtil;
class UpdateUtil;

/// The main menu, from which every activity opens: four sliding pages with a menu each, and the user head.
/// It also starts the data work of the run.
class MainScene : public BaseScene {
public:
    static constexpr double DEFAULT_DURATION = 0.5;
    static constexpr double USER_HEAD_DISFOCUS_X = -25;
    static constexpr double MENU_DOWNSLIDE_SPACE = 100;

    MainScene();

    /// What the games play with: the characters studied today, or else those of earlier days.
    static QList<RecordModel::StudiedHz> wyxTestArr();

private:
    enum class Focus { UserHead, Pages, Menu };
    enum Page { Learn, Read, Practise, Play };
    /// Where a clip that slides in and out comes to rest.
    struct Track {
        QPointF shown, hidden;
    };

    void load() override;
    void keyUpHandle(const KeyEvent& e) override;
    void unload() override;
    QString usageKey() const override;

    void addPages();
    void addTitle();
    void addArrowsAndMenus();
    void addUserHead();
    void onPageLoaded(const CustomEvent& e);
    void startDataWork();

    void onPageShown(const CustomEvent& e);
    void setMenu(int page);
    void focusItem(int index);
    void sayItem() const;
    void raiseMenuUnasked();

    void setFocusState(Focus state);
    void slideIn(MovieClip* clip, const Track& track);
    void slideOut(MovieClip* clip, const Track& track);
    void updateKeys();

    void onBack();
    void onUserHeadKey(Key key);
    void onPagesKey(Key key);
    void onMenuKey(Key key);
    void turnPage(Key key);

    void openItem();

    static const Track kLeftArrowTrack, kRightArrowTrack, kMenuTrack;

    Ref<SwfPageView> _pageView;
    Ref<MovieClip> _leftArrow, _rightArrow, _userHead;
    QList<Ref<MovieClip>> _menus;
    Ref<MovieClip> _menu;
    Ref<MovieClip> _focusedItem;

    Focus _menuType = Focus::Pages;
    int _curPage = Learn;
    int _menuIndex = 0;
    int _mentItemMax = 0;
    Timer _menuTimer;
    /// Runs while something slides out.
    Timer _hiding;
    /// Only while the courses are being fetched.
    Ref<CourseController> _courseController;
    Ref<AdvertUtil> _advert;
    Ref<UpdateUtil> _update;
    ExitConfirmation _exit;
};
