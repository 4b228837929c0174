#pragma once

#include "dataserver/base/AdvertInfo.h"
#include "frame/ui/dialog/BaseDialog.h"

class Bitmap;

/// Shows an advert's picture until OK or Back. A picture that cannot be had ends it without a word.
class AdvertShowDlg : public BaseDialog {
public:
    explicit AdvertShowDlg(AdvertInfo advert) : _advert(std::move(advert)) {}

    void keyHandle(const KeyEvent& e) override;

private:
    void load() override;
    void show(const Ref<Bitmap>& picture);

    AdvertInfo _advert;
    Ref<MovieClip> _loadingPic;
    bool _shown = false;
};
