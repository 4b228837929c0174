#pragma once

#include "home/ui/SwfPage.h"

#include <QStringList>

/// Full-size pages that slide past each other. It dispatches "LoadSwfOK" and "LoadSwfErr" with the
/// `SwfPage*`, and "page_show_complete" with the index of a page that has come to rest.
class SwfPageView : public BaseUI {
public:
    static constexpr double SLIDE_DURATION = 0.8;

    /// A width or height of 0 means the design's.
    explicit SwfPageView(int w = 0, int h = 0);

    /// Loads all the layouts side by side, and shows the first page without waiting for them.
    void load(const QStringList& swfArr);
    void unload();

    /// True only when, without `loop`, there is no page in that direction. Refused while a slide runs.
    bool moveL(bool loop = false) { return turn(-1, loop); }
    bool moveR(bool loop = false) { return turn(1, loop); }
    /// `slideType` is the side from which the page comes: -1 the left, 1 the right, 0 without a slide.
    void setPage(int index, int slideType);

    int getPage() const { return _index; }
    int pageMax() const { return static_cast<int>(_pages.size()); }
    SwfPage* getSwfPage(int index) const { return _pages.value(index); }
    SwfPage* getSwfPageCur() const { return getSwfPage(_index); }
    bool isSliding() const { return _sliding; }

private:
    bool turn(int step, bool loop);
    void onPageLoaded(SwfPage* page);
    void onRest();

    QList<Ref<SwfPage>> _pages;
    int _index = 0;
    Ref<SwfPage> _shown;
    bool _sliding = false;
};
