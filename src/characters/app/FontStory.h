#pragma once

#include "frame/ui/BaseScene.h"

class SwfSprite;

/// The story behind a character, over its movie. OK plays the introduction movie of the literacy method.
class FontStory : public BaseScene {
public:
    explicit FontStory(QString hanzi = {}, QString hzStory = {})
        : _hanzi(std::move(hanzi)), _hzStory(std::move(hzStory)) {}

    void pause() override;
    void resume() override;

private:
    void load() override;
    void unload() override;
    void keyUpHandle(const KeyEvent& e) override;

    void scroll(int lines);
    void openIntroduction();
    void closeIntroduction();

    QString _hanzi;
    QString _hzStory;
    Ref<MovieClip> _storyClip;
    Ref<SwfSprite> _introduction;
};
