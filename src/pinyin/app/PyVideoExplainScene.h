/*
 * Loads one SWF, halts it once loaded and ends the scene when Left or OK is released; other keys
 * are left to BaseScene.
 */
#pragma once

#include "frame/ui/BaseScene.h"

/// A still page that explains what whole syllables are.
class PyVideoExplainScene : public BaseScene {
    void load() override {
        BaseScene::load();
        loadSwf("data/swf_ui/py_ztrd_explain.swf");
    }

    void loadComplete(MovieClip* clip) override {
        BaseScene::loadComplete(clip);
        clip->stopAll();
    }

    void keyUpHandle(const KeyEvent& e) override {
        BaseScene::keyUpHandle(e);
        if (e.keyCode == Key::Left || e.keyCode == Key::Ok)
            endScene();
    }
};
