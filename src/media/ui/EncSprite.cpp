/*
 * Turns movie bytes, ciphered or plain, into a clip scaled to the view's box, and drives it by
 * frame number while callers speak in milliseconds. A path is read first and its bytes go on to
 * `load`, which posts `arrive` to the loop; `arrive` builds the clip, starts it and reports
 * through `_loadComplete`. `_loader` stays set from `load` until `unload` and so marks the view as
 * taken.
 */
#include "media/ui/EncSprite.h"

#include "frame/Installation.h"
#include "frame/qiko.h"
#include "frame/ui/Global.h"
#include "frame/utils/BgSoundPlayer.h"
#include "platform/core/Loop.h"
#include "platform/io/Files.h"

namespace {

// The references are weak, so the list keeps no movie alive; an entry whose movie is gone reads as
// null until the next arrival erases it.
struct LoadedMovies {
    std::vector<Weak<MovieClip>> list;
};

constexpr PerRun<LoadedMovies> loadedMovies;

} // namespace

void EncSprite::stopAll() {
    for (MovieClip* movie : loadedMovies->list) {
        if (movie)
            movie->stop();
    }
}

void EncSprite::load(const QByteArray& bytes, bool bDecode) {
    BgSoundPlayer::pause();
    if (_loader)
        return;
    _swfByteArray = bDecode ? Decrypt::decipher(Installation::current().cipher, bytes) : bytes;
    // Owns the posted call, so an `unload` before the loop gets to it cancels `arrive`.
    _loader = make<Object>();
    Loop::post({_loader.get(), [this] { arrive(); }});
}

void EncSprite::loadEncByPath(const QString& path) {
    if (!Files::exists(path)) {
        _loadComplete(false);
        return;
    }
    // Replacing the reader ends a read still under way, so only the latest path goes on to `load`.
    _reader = make<Object>();
    Files::fetch(path, {_reader.get(), [this](const Bytes& bytes) {
                            if (bytes)
                                load(*bytes);
                            else
                                _loadComplete(false);
                        }});
}

void EncSprite::arrive() {
    _swfMC = MovieClip::fromBytes(_swfByteArray);
    if (!_swfMC) {
        // Holding the old loader keeps its address from being used again, so the comparison below
        // cannot take a new load for the failed one.
        const Ref<Object> failedLoad = _loader;
        _loadComplete(false);
        // The owner may have unloaded the view already, and even begun another load.
        if (_loader == failedLoad)
            unload();
        return;
    }
    _totalFrames = _swfMC->totalFrames();
    // Needs `_swfMC`, as `timeOf` gives 0 without it: 250 frames at 25 a second make 10000.
    _totalTimes = timeOf(_totalFrames);
    _swfMC->setScale(_width / _swfMC->canvas().width(), _height / _swfMC->canvas().height());
    addChild(_swfMC);
    std::erase(loadedMovies->list, nullptr);
    loadedMovies->list.emplace_back(_swfMC);

    Global::keepAwake(true);
    BgSoundPlayer::pause();
    play();
    _loadComplete(true);
    // The deactivation could not stop a movie that was still on its way.
    if (!qiko::_activity)
        stopAll();
}

void EncSprite::unload() {
    _reader = nullptr;
    // A view that was not loaded leaves here, so the music is started again once for each load.
    if (!std::exchange(_loader, nullptr))
        return;
    stop();
    _swfMC = nullptr;
    BgSoundPlayer::replay();
    removeChildren();
    _swfByteArray.clear();
    removeFromParent();
}

bool EncSprite::play() {
    if (!_swfMC)
        return false;
    _swfMC->play();
    _playing = true;
    return true;
}

void EncSprite::stop() {
    if (_swfMC)
        _swfMC->stop();
    _playing = false;
}

void EncSprite::seek(int time) {
    if (goTo(time))
        play();
}

void EncSprite::seekAndStop(int time) {
    if (goTo(time))
        stop();
}

bool EncSprite::goTo(int time) {
    if (!_swfMC || time > _totalTimes)
        return false;
    // The fraction is cut off: 1500 at 24 frames a second is frame 36. A negative time goes to
    // frame 0. The clip is left standing, and `seek` starts it again.
    _swfMC->gotoAndStop(static_cast<int>(std::max(time, 0) * _swfMC->frameRate() / 1000));
    return true;
}

int EncSprite::timeOf(int frame) const {
    return _swfMC ? qRound(frame * 1000.0 / _swfMC->frameRate()) : 0;
}
