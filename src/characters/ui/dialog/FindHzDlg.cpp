/*
 * Shows one character of a syllable at a time and lets the keys walk to its neighbours or open its
 * movie. `show` swaps the record and fills the texts; a null `_hzInfo` afterwards means that there
 * is no movie, and OK then repeats the sound instead. Loading the movie's data ends in one of two
 * callbacks, and until then `_waiting` holds back the keys.
 */
#include "characters/ui/dialog/FindHzDlg.h"

#include "characters/app/HzVideoScene.h"
#include "dataserver/model/HzModel.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "frame/utils/SoundPlayer.h"

namespace {

constexpr double kSecondVeil = 0.6;
constexpr int kPinyinSize = 50;
constexpr int kCharacterSize = 280;
constexpr int kWordSize = 65;
constexpr int kWithMovie = 1;
constexpr int kWithoutMovie = 3;

} // namespace

void FindHzDlg::load() {
    BaseDialog::load();
    addNew<BaseUI>(_width, _height)->setBackground(0, kSecondVeil);
    _mc = MovieClip::fromLibrary("PlayHanzi");
    if (_mc)
        _mc->setName("mc");
    addUI(_mc, CENTER, CENTER);
    _pyTF = fillBox(getMovieClip(_mc, "pinyin"), createTextPy({}, kPinyinSize, 0xFFFFFF));
    _hzTF = fillBox(getMovieClip(_mc, "hanzi"), createTextHz({}, kCharacterSize));
    _ciTF = fillBox(getMovieClip(_mc, "cizu"), createTextHz({}, kWordSize));
    show(_index);
}

void FindHzDlg::show(int index) {
    // Past either end nothing changes, not even the sound is repeated.
    if (index < 0 || index >= _characters.size())
        return;
    _index = index;
    SoundPlayer::playZi(_py);
    const QString& hz = _characters.at(index);
    // The former record gives up its data before the next one takes its place.
    freeRecord();
    _hzInfo = HzModel::getHzInfo(hz);
    setMovieClipFrame(_mc, "playCartoon", _hzInfo ? kWithMovie : kWithoutMovie);

    // A character without an entry is still shown, with the pinyin and word of a default `Entry`.
    const auto entry = Global::_data->getHzInfo(hz, _py).value_or(DataUtil::Entry());
    _pyTF->setText(entry.pinyin);
    _hzTF->setText(hz);
    _ciTF->setText(entry.ci);
}

void FindHzDlg::keyUpHandle(const KeyEvent& e) {
    BaseDialog::keyUpHandle(e);
    // Back may have closed the busy dialog before the pack came.
    if (hasEnded() || _waiting)
        return;
    if (e.keyCode == Key::Left || e.keyCode == Key::Right)
        show(_index + (e.keyCode == Key::Left ? -1 : 1));
    else if (e.keyCode == Key::Ok && _hzInfo)
        openMovie();
    else if (e.keyCode == Key::Ok)
        SoundPlayer::playZi(_py);
}

void FindHzDlg::openMovie() {
    // Set before `loadData`, so that `stopWaiting` finds it even if a callback comes at once.
    _waiting = true;
    WaitingDlg::show(this);
    const Action loaded{this, [this] {
                            stopWaiting();
                            make<HzVideoScene>(_hzInfo)->startScene();
                        }};
    const Action failed{this, [this] {
                            Global::alert("获取汉字数据失败，请检查本地数据是否已被删除！");
                            stopWaiting();
                            endScene();
                        }};
    _hzInfo->loadData(loaded, failed);
}

void FindHzDlg::stopWaiting() {
    // The exchange lets the callbacks and `unload` all call this, while the busy dialog is hidden
    // once for each time it was shown.
    if (std::exchange(_waiting, false))
        WaitingDlg::hide();
}

void FindHzDlg::freeRecord() {
    if (const auto record = std::exchange(_hzInfo, nullptr))
        record->unloadData();
}

void FindHzDlg::unload() {
    // Needed when the dialog ends while the data is still on its way.
    stopWaiting();
    freeRecord();
    BaseDialog::unload();
}
