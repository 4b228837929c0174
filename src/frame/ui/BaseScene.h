#pragma once

#include "frame/base/CustomEvent.h"
#include "frame/ui/BaseUI.h"
#include "frame/ui/Global.h"
#include "platform/input/InputEvents.h"
#include "platform/io/Files.h"

class PyExtraDataUtil;
struct PyExtraInfo;

/// The base of every screen and dialog. A scene takes the keys when it is made and is started right after:
///
///     make<WeekDialog>(weeks)->startScene({this, &CourseScreen::onWeekChosen});
///
/// The newest scene that has not ended owns the keys and is the only one shown; the others lie frozen in the
/// snapshot beneath it. The scene list holds a scene, so an opener that must reach it keeps a `Weak`. Once a
/// scene has been removed, none of its callbacks is called any more.
class BaseScene : public BaseUI {
public:
    static constexpr double ANIM_TIME = 0.6;
    /// A press is long once it has more key-downs than this.
    static constexpr int LONG_KEY_DELAY = 2;

    enum class Role { Ordinary, Main };
    /// Hears the scene's result, `_eventInfo`. A missing result reads as 0, false or an empty text.
    using ExitHandler = Callback<void(const QVariant&)>;

    explicit BaseScene(Role role = Role::Ordinary);

    /// Makes the snapshot and the shared buttons; called before the first scene.
    static void loadGlobal();
    static void unloadGlobal();
    /// Every scene that has not ended, oldest first.
    static inline std::vector<Ref<BaseScene>> _sceneArray;
    static inline Ref<MovieClip> _homeBtn, _nextBtn, _backBtn;

    /// Draws a scene over what the snapshot holds.
    static void saveScene(const BaseScene* scene);
    /// The newest scene that is no dialog, the first of the list excepted.
    static BaseScene* getTopScene();
    template <class Scene>
    static Scene* getScene() {
        for (const auto& scene : _sceneArray) {
            if (auto* found = dynamic_cast<Scene*>(scene.get()))
                return found;
        }
        return nullptr;
    }
    template <class Scene>
    static bool existScene() {
        return getScene<Scene>() != nullptr;
    }
    static void pauseSceneAll();
    static void resumeSceneAll();
    static void saveLogAll();
    /// Class names, for a driver's reports.
    static QStringList sceneNames();
    static QString keyOwnerName();

    /// Shows and loads the scene. `exited` may be called before this returns.
    bool startScene(ExitHandler exited = {});
    /// The same for a dialog; false, and nothing else, without a parent.
    bool popUpScene(const Element* parent, ExitHandler exited = {});
    /// Ends `oldScene` and starts this one over its frozen picture.
    bool startSceneAndFinish(BaseScene* oldScene);
    /// False for a scene that was not started or has ended already. Without `bReturn` nobody gets the keys.
    bool endScene(bool bReturn = true);
    bool endPopUpScene(bool bReturn = true) { return endScene(bReturn); }
    bool hasEnded() const;

    /// Gets every key-down and key-up. It calls the hooks below unless `keyEnable` is off.
    virtual void keyHandle(const KeyEvent& e);
    /// The application was deactivated, or activated again.
    virtual void pause() {}
    virtual void resume() {}

    void showBtn(bool bShowHome, bool bShowNext, bool bShowBack = false);
    /// Adds the time since the last report to the usage log.
    void saveLogToDatabase();

    bool keyEnable = true;
    /// The scene fades in and out.
    bool _animaVisible = false;
    /// The result; set it before `endScene`.
    QVariant _eventInfo;

protected:
    /// An override calls this first and then builds its content.
    virtual void load();
    /// An override stops what would outlast the scene, such as sounds, and calls this last.
    virtual void unload();
    /// The key under which the scene's time is booked; empty for none.
    virtual QString usageKey() const { return {}; }
    virtual bool isDialog() const { return false; }

    virtual void keyDownHandle(const KeyEvent& /*e*/) {}
    /// The end of a short press. Back ends the scene.
    virtual void keyUpHandle(const KeyEvent& e);
    /// The third key-down of a press.
    virtual void onLongKeyHandle(const KeyEvent& /*e*/) {}
    virtual void onLongKeyUpHandle(const KeyEvent& /*e*/) {}

    /// Loads a layout file. `complete` places its clip; without one the clip replaces the scene's children.
    void loadSwf(const QString& path, Callback<void(MovieClip*)> complete = {});
    /// An override calls this first.
    virtual void loadComplete(MovieClip* clip);
    /// Ends the scene with a toast.
    virtual void loadError();
    /// The layout's clip; null until it has loaded.
    MovieClip* mainMovieClip() const { return _layout; }

    /// The recordings that blend a syllable from its parts can be had between these two calls.
    void openPdSoundPlayer();
    void closePdSoundPlayer() { _blendSounds = nullptr; }
    Bytes getPdSoundData(const QString& py) const;
    Bytes getPdSoundDataByExtra(const std::optional<PyExtraInfo>& pyExtra) const;
    /// Without a recording nothing happens.
    void playPdSound(const QString& py, Action complete = {}) const;
    /// Without a recording `complete` is called at once.
    void playPdSoundByExtra(const std::optional<PyExtraInfo>& pyExtra, Action complete = {}) const;

    /// Adds a library clip at the top of the screen, against its left or right edge; null when there is none.
    Ref<MovieClip> addCornerButton(const QString& className, Align side);

    static void pauseBgSound();
    static void resumeBgSound();

private:
    static void refreshSnapshot();

    /// The scene's counter in the usage log and the seconds since the last report, which start again.
    std::pair<QString, int> takeUsage();

    void enterAnimation();
    void exitAnimation();
    void remove();

    Role _role;
    int _keyDowns = 0;
    /// Seconds since the epoch.
    qint64 _reportTime;
    Weak<Container> _focusAtLoad;
    Ref<MovieClip> _layout;
    Callback<void(MovieClip*)> _layoutComplete;
    int _layoutRequest = 0;
    std::shared_ptr<PyExtraDataUtil> _blendSounds;
};
