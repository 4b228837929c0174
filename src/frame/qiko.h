#pragma once

#include "platform/display/Container.h"
#include "platform/input/InputEvents.h"

class BaseScene;

/// The player's entry object, the first child of the display root. It fits the design to the screen, hands
/// every key to one scene, and runs start-up, logout and shut-down. "ExitApp" and "LogoutUser" are dispatched
/// on it.
class qiko : public Container {
public:
    /// Starts the player. The folders, the display's size and the installation's settings must have been set.
    static void launch();
    /// The same without the start screen, the music and the unpacking of data: a ground for a single scene.
    static void launchBare();

    /// Gives a scene the keys, shows it and hides the others; the scene that loses them goes into the
    /// snapshot. Gives that scene. Null changes nothing.
    static BaseScene* setKeyFunction(BaseScene* handler);
    /// Send a key-up or a key-down along the path of the real remote's.
    static void runKeyEvent(Key keyCode);
    static void runKeyDownEvent(Key keyCode);

    static inline Weak<qiko> _this;
    static inline Weak<BaseScene> _keyFunction;
    /// The application is in front.
    static inline bool _activity = false;
    /// Phone mode: the on-screen remote is shown.
    static inline bool MOBILE_DEBUG = false;

    qiko();

private:
    void setUpDisplay();
    void initScale(int width, int height);
    void openServices();
    void load();
    void openStartScene();

    void keyHandle(const KeyEvent& e);
    void handleActivate();
    void handleDeActivate();
    void debugClickHandle();
    void initPhoneDebug();

    void logoutUser();
    void close();
    void unload();

    Weak<BaseScene> _startScene;
};
