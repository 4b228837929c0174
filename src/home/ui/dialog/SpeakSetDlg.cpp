#include "home/ui/dialog/SpeakSetDlg.h"

#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "home/app/WebScene.h"

namespace {

/// The sample of each mode; the first has none.
constexpr const char* kSamples[] = {nullptr, "ym2", "ym2_2"};
constexpr int kLastMode = std::size(kSamples) - 1;
constexpr int kChosen = 1, kNotChosen = 2;

} // namespace

void SpeakSetDlg::load() {
    BaseDialog::load();
    _dlg = MovieClip::fromLibrary("SpeakSetDialog");
    addUI(_dlg, CENTER, CENTER);
    _index = IndexUtil::getIndex(0, Global::getSpeakMode(), kLastMode);
    showMode();
}

void SpeakSetDlg::showMode() const {
    for (int mode = 0; mode <= kLastMode; ++mode)
        setMovieClipFrame(_dlg, QString("mode%1").arg(mode + 1), mode == _index ? kChosen : kNotChosen);
}

void SpeakSetDlg::choose(int index) {
    _index = IndexUtil::getIndexLoop(0, index, kLastMode);
    showMode();
    Global::setSpeakMode(_index);
    if (const char* sample = kSamples[_index])
        SoundPlayer::playPySound(sample);
}

void SpeakSetDlg::keyUpHandle(const KeyEvent& e) {
    switch (e.keyCode) {
    case Key::Left: choose(_index - 1); break;
    case Key::Right: choose(_index + 1); break;
    case Key::Down: make<WebScene>(Global::PY_O_EXPIAN_URL())->startScene(); break;
    case Key::Ok:
    case Key::Back: endScene(); break;
    default: break;
    }
}
