#pragma once

#include "frame/ui/BaseUI.h"

/// One page of a `SwfPageView`: a layout file, sized to the page.
class SwfPage : public BaseUI {
public:
    /// A width or height of 0 means the design's.
    explicit SwfPage(int w = 0, int h = 0);

    /// Calls `complete` once, whether or not the layout could be loaded.
    void load(const QString& url, Callback<void(SwfPage*)> complete = {});
    void unload();

    bool isLoaded() const { return _mc; }
    MovieClip* mc() const { return _mc; }

    /// The page's index in its view.
    int id = 0;

private:
    Ref<MovieClip> _mc;
};
