#pragma once

#include "dataserver/controller/LoginController.h"
#include "frame/ui/BaseScene.h"
#include "frame/ui/ExitConfirmation.h"

/// The first screen. It plays its intro, starts the data updates, logs the institution in on OK, and hands
/// over to the main menu after its outro.
class StartScene : public BaseScene {
private:
    void load() override;
    void loadComplete(MovieClip* clip) override;
    void loadError() override;
    void keyUpHandle(const KeyEvent& e) override;
    void unload() override;

    void startUp();
    void showVersion();
    /// Without an intro that has the label, `reached` is called at once.
    void playTo(const QString& label, const Action& reached);
    void loginSuccess();
    void loginError(const QString& msg, LoginController::FailureType type);
    void handOver();

    Ref<MovieClip> _intro;
    Ref<LoginController> _LoginController;
    ExitConfirmation _exit;
    Timer _frameWatch;
    Timer _soundTimer;
};
