#include "characters/app/FontStory.h"

#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/SoundPlayer.h"
#include "media/ui/SwfSprite.h"

namespace {

constexpr double kVeil = 0.6;

} // namespace

void FontStory::load() {
    BaseScene::load();
    setBackground(0, kVeil);
    SoundPlayer::playEffect("right");
    _storyClip = MovieClip::fromLibrary("BackStory");
    addUI(_storyClip);
    setTextField(_storyClip, "hz_title", _hanzi);
    setTextField(_storyClip, "hz_content", _hzStory);
    Global::alert("按确认键观看识字法介绍视频");
}

void FontStory::keyUpHandle(const KeyEvent& e) {
    switch (e.keyCode) {
    case Key::Ok: openIntroduction(); break;
    case Key::Up: scroll(-1); break;
    case Key::Down: scroll(1); break;
    case Key::Back:
        if (_introduction)
            closeIntroduction();
        else
            endScene();
        break;
    default: break;
    }
}

void FontStory::scroll(int lines) {
    if (TextField* story = getTextField(_storyClip, "hz_content"))
        story->setScrollV(story->scrollV() + lines);
}

void FontStory::openIntroduction() {
    if (_introduction || !_storyClip)
        return;
    _introduction = _storyClip->addNew<SwfSprite>(_width, _height, true);
    _introduction->load(Global::KRY_VIDEO_URL());
}

void FontStory::closeIntroduction() {
    if (const auto view = std::exchange(_introduction, nullptr)) {
        view->unload();
        view->removeFromParent();
    }
    // The character's movie still waits below, and has no music either.
    BgSoundPlayer::stop();
}

void FontStory::pause() {
    if (_introduction)
        _introduction->stop();
}

void FontStory::resume() {
    if (_introduction)
        _introduction->play();
    BgSoundPlayer::pause();
}

void FontStory::unload() {
    closeIntroduction();
    BaseScene::unload();
}
