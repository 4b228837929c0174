/*
 * Loads a row of layouts and slides from one to the next. Each move goes through setPage, which
 * records the index, sends the old page out and brings the new one in, and onRest then announces
 * it.
 */
#include "home/ui/SwfPageView.h"

#include "frame/base/CustomEvent.h"
#include "frame/ui/Global.h"
#include "frame/utils/IndexUtil.h"
#include "platform/display/Tween.h"

namespace {

/// The arriving page covers the edge of the leaving one, so that no seam opens between them.
constexpr int kOverlap = 10;

} // namespace

SwfPageView::SwfPageView(int w, int h) : BaseUI(w ? w : Global::WIDTH, h ? h : Global::HEIGHT) {}

void SwfPageView::load(const QStringList& swfArr) {
    if (swfArr.isEmpty())
        return;
    unload();
    for (const QString& path : swfArr) {
        const auto page = make<SwfPage>(_width, _height);
        // Read before the append, so the count is the new page's own index.
        page->id = pageMax();
        page->load(path, {this, &SwfPageView::onPageLoaded});
        _pages.append(page);
    }
    setPage(0, 0);
}

void SwfPageView::unload() {
    for (const auto& page : std::exchange(_pages, {}))
        page->unload();
    removeChildren();
    _shown = nullptr;
    // A slide cut short here must not leave turn refusing every later move.
    _sliding = false;
}

void SwfPageView::onPageLoaded(SwfPage* page) {
    dispatchEvent(CustomEvent(page->isLoaded() ? CustomEvent::LOAD_SWF_OK : CustomEvent::LOAD_SWF_ERR,
                              QVariant::fromValue(page)));
}

bool SwfPageView::turn(int step, bool loop) {
    if (_sliding)
        return false;
    // With three pages and the last one shown, a step of 1 finds no page 3 and returns true. With
    // loop the index is brought back into 0 to 2.
    if (!loop && !getSwfPage(_index + step))
        return true;
    setPage(IndexUtil::getIndexLoop(0, _index + step, pageMax() - 1), step);
    return false;
}

void SwfPageView::setPage(int index, int slideType) {
    _index = index;
    SwfPage* page = getSwfPageCur();
    if (!page || page == _shown)
        return;
    if (SwfPage* leaving = std::exchange(_shown, page); leaving && leaving->x() == 0) {
        Tween::to(leaving, SLIDE_DURATION, {.x = -slideType * _width}, {leaving, &Element::removeFromParent});
    }
    // At a width of 1000 and slideType 1, the page starts at 990 and the old one leaves towards
    // -1000.
    page->setX((_width - kOverlap) * slideType);
    addChild(page);
    if (slideType == 0)
        return onRest();
    _sliding = true;
    Tween::to(page, SLIDE_DURATION, {.x = 0}, {this, &SwfPageView::onRest});
}

void SwfPageView::onRest() {
    _sliding = false;
    dispatchEvent(CustomEvent(CustomEvent::PAGE_SHOW_COMPLETE, _index));
}
