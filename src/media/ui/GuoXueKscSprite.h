#pragma once

#include "media/ui/KscSprite.h"

/// The subtitles of a verse or a classic, a couplet at a time, as large as its longest line allows.
class GuoXueKscSprite : public KscSprite {
public:
    using KscSprite::KscSprite;

    /// Both lines.
    QString getCurString() const override;
    QString getCurStringOneLine() const override;
    void update(int time) override;

private:
    void initUI() override;

    Ref<QvTextField> _secondLineTF;
};
