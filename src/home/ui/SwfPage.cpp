/*
 * Loads one layout file, stretches it to the page's size and reports back.
 */
#include "home/ui/SwfPage.h"

#include "frame/ui/Global.h"

SwfPage::SwfPage(int w, int h) : BaseUI(w ? w : Global::WIDTH, h ? h : Global::HEIGHT) {}

void SwfPage::load(const QString& url, Callback<void(SwfPage*)> complete) {
    // Drops the earlier clip and callbacks first, so a late reply to an older load can't fill the
    // page.
    unload();
    MovieClip::load(url, {this, [this, complete = std::move(complete)](const Ref<MovieClip>& clip) {
                              _mc = clip;
                              if (clip) {
                                  clip->setWidth(_width);
                                  clip->setHeight(_height);
                                  addChild(clip);
                              }
                              // Also runs after a failure; the receiver tells the cases apart by
                              // isLoaded.
                              complete(this);
                          }});
}

void SwfPage::unload() {
    dropCallbacks();
    if (const auto clip = std::exchange(_mc, nullptr)) {
        clip->stopAll();
        removeChild(clip);
    }
}
