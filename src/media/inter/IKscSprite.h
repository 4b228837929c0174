#pragma once

#include <QString>

/// A view of timed subtitles.
class IKscSprite {
public:
    virtual ~IKscSprite() = default;

    /// The text that the class has in front of it.
    virtual QString getCurString() const = 0;
};
