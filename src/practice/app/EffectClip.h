#pragma once

#include "platform/movie/MovieClip.h"

/// A library clip that plays once over the middle of a scene: a cheer, a countdown, a star.
class EffectClip {
public:
    explicit EffectClip(QString className, double scale = 1)
        : _className(std::move(className)), _scale(scale) {}

    /// `done` follows when the clip has been removed again; at once when the library lacks it.
    void play(Container& scene, Action done = {});

private:
    QString _className;
    double _scale;
    Ref<MovieClip> _clip;
};
