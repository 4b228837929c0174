/*
 * Makes the clip at the first `play` and uses the same one again later.
 */
#include "practice/app/EffectClip.h"

#include "frame/ui/Global.h"
#include "frame/utils/Utils.h"

void EffectClip::play(Container& scene, Action done) {
    if (!_clip)
        _clip = MovieClip::fromLibrary(_className);
    if (!_clip)
        return done();
    _clip->setPosition(Global::WIDTH / 2.0, Global::HEIGHT / 2.0);
    _clip->setScale(_scale);
    scene.addChild(_clip);
    // The callback holds its own reference, so the clip can be taken down even if this object has
    // gone.
    Utils::playMovieClip(_clip, {&scene, [clip = _clip, done] {
                                     clip->stop();
                                     clip->removeFromParent();
                                     done();
                                 }});
}
