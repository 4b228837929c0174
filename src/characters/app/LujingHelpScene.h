#pragma once

#include "frame/ui/BaseScene.h"

/// The help page of the segment editor. OK or Back ends it.
class LujingHelpScene : public BaseScene {
private:
    void load() override {
        BaseScene::load();
        loadSwf("data/swf_ui/lujing_help.swf");
    }

    void loadComplete(MovieClip* clip) override {
        BaseScene::loadComplete(clip);
        clip->stopAll();
    }

    void keyUpHandle(const KeyEvent& e) override {
        BaseScene::keyUpHandle(e);
        if (e.keyCode == Key::Ok && mainMovieClip())
            endScene();
    }
};
