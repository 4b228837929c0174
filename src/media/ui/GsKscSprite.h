#pragma once

#include "media/ui/KscSprite.h"

/// Subtitles of running text: a line wraps, keeps its punctuation, and scrolls down while it is read when it
/// is too long for the view.
class GsKscSprite : public KscSprite {
public:
    GsKscSprite(int w, int h);

    /// The topmost row that shows.
    QString getCurString() const override;
    void update(int time) override;
    void setText(const QString& str) override;

private:
    void initUI() override;
    void centreField();
};
