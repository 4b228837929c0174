/*
 * Fetches an advert's picture behind a spinner, decodes it and shows it centred. Fetching and
 * decoding both run through callbacks that end in `show`; a failed fetch is passed on as empty
 * bytes, so it closes the dialog at the same place as a failed decode.
 */
#include "dataserver/ui/dialog/AdvertShowDlg.h"

#include "dataserver/base/UserInfo.h"
#include "dataserver/utils/Ceilings.h"
#include "platform/display/Bitmap.h"
#include "platform/io/Http.h"

void AdvertShowDlg::load() {
    BaseDialog::load();
    if (!_advert.isDue(Global::_userInfo->_curtime)) {
        endScene();
        return;
    }
    _loadingPic = MovieClip::fromLibrary("LoadingPic");
    addUI(_loadingPic, CENTER, CENTER);
    Http::get(_advert._url,
              {this,
               [this](const Bytes& bytes) {
                   Bitmap::decode(bytes.value_or(QByteArray()), {this, &AdvertShowDlg::show});
               }},
              {}, Ceilings::kPicture);
}

void AdvertShowDlg::show(const Ref<Bitmap>& picture) {
    if (!picture) {
        endScene();
        return;
    }
    removeChild(std::exchange(_loadingPic, nullptr));
    // The 1.0 keeps a small picture from being enlarged. In a dialog of 1280 x 720, a picture of
    // 2560 x 720 gets min(1, 0.5, 1) = 0.5.
    picture->setScale(std::min({1.0, _width / picture->width(), _height / picture->height()}));
    addUI(picture, CENTER, CENTER);
    _shown = true;
}

void AdvertShowDlg::keyHandle(const KeyEvent& e) {
    if (e.isUp() && (e.keyCode == Key::Back || (e.keyCode == Key::Ok && _shown)))
        endScene();
}
