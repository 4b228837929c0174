#pragma once

#include "media/ui/KscSprite.h"

/// The subtitles of a poem as a page: its first line is the title, its second the author, and the verses
/// follow four at a time. The view stands still until it has been put on the display.
class GuShiKscSprite : public KscSprite {
public:
    GuShiKscSprite(int w, int h);

    /// The title, the author and the verses of the page.
    QString getCurString() const override;
    QString getCurStringOneLine() const override;
    void update(int time) override;
    void unload() override;

private:
    void initUI() override;
    void addHeading();
    void slideTitle();
    int currentPage() const;
    QStringList versesOf(int page) const;

    Ref<QvTextField> _titleTF;
    Ref<QvTextField> _bodyTF;
    bool _titleScrolls = false;
    bool _displayed = false;
};
