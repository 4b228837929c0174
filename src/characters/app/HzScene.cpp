#include "characters/app/HzScene.h"

#include "characters/app/HzStrokesScene.h"
#include "characters/app/HzVideoScene.h"
#include "dataserver/model/HzModel.h"
#include "dataserver/model/RecordModel.h"
#include "frame/base/AlertManager.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "frame/utils/FocusMap.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/PySoundPlayer.h"
#include "frame/utils/SoundPlayer.h"
#include "media/ui/ImageSprite.h"
#include "pinyin/app/PyBanduStudyScene.h"

namespace {

using enum HzScene::Spot;

// clang-format off
constexpr FocusMoves<HzScene::Spot> kMoves[] = {
    // from     left       right    up         down
    {Previous,  Previous,  Next,    Previous,  Pinyin},
    {Next,      Previous,  Next,    Next,      Pinyin},
    {Pinyin,    Previous,  Strokes, Next,      Character},
    {Character, Previous,  Strokes, Pinyin,    Sentence},
    {Sentence,  Previous,  Strokes, Character, Sentence},
    {Strokes,   Character, Strokes, Next,      Strokes},
};
// clang-format on

constexpr int kCharacterSide = 1;
constexpr int kPictureSide = 2;

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kPurple = 0x652D90;
constexpr int kPinyinSize = 60;
constexpr int kPinyinLift = 4;
constexpr int kCharacterSize = 260;
constexpr int kPictureSize = 250;
constexpr int kWordSize = 56;
constexpr int kLongWordSize = 46;
constexpr int kSentenceSize = 40;
constexpr int kSentenceWidth = 745;
constexpr int kSentenceIndent = 5;
constexpr int kSentenceHandInset = 250;
/// The next button stands in the screen's corner, so the hand points at its lower edge from below it.
constexpr QPointF kHandUnderNext(55, 112);

constexpr auto kLoadFailed = "加载数据失败";

} // namespace

void HzScene::load() {
    BaseScene::load();
    if (!_hzArray.isEmpty())
        loadFirst();
}

void HzScene::loadPack(Action loaded, Action failed) {
    setBusy(true);
    if (_hzInfo)
        _hzInfo->unloadData();
    _hzInfo = HzModel::getHzInfo(_hzArray.value(_index));
    if (!_hzInfo)
        return giveUp();
    _hzInfo->loadData({this,
                       [this, loaded] {
                           setBusy(false);
                           loaded();
                       }},
                      std::move(failed));
}

void HzScene::loadFirst() {
    loadPack({this,
              [this] {
                  loadSwf("data/swf_ui/card_pc.swf", {this, &HzScene::buildCard});
              }},
             {this, &HzScene::downloadPack});
}

void HzScene::downloadPack() {
    // A second download would only bring the same unreadable file.
    if (std::exchange(_downloaded, true))
        return giveUp(kLoadFailed);
    Global::alert("获取汉字数据失败，数据可能已被删除");
    _hzInfo->download({this, [this](DLFile::Status status) {
                           if (status == DLFile::SUCCESS)
                               loadFirst();
                           else
                               giveUp(kLoadFailed);
                       }});
}

void HzScene::step(int distance) {
    _index = IndexUtil::getIndexLoop(0, _index + distance, static_cast<int>(_hzArray.size()) - 1);
    loadPack({this, &HzScene::fillCard},
             {this, [this] { giveUp("获取汉字数据失败，请检查本地数据是否已被删除！"); }});
}

void HzScene::setBusy(bool busy) {
    if (std::exchange(_busy, busy) == busy)
        return;
    if (busy)
        WaitingDlg::show(this);
    else
        WaitingDlg::hide();
}

void HzScene::giveUp(const QString& message) {
    setBusy(false);
    if (!message.isEmpty())
        Global::alert(message);
    endScene();
}

void HzScene::buildCard(MovieClip* layout) {
    removeChildren();
    addUI(layout);
    _prvBtn = MovieClip::fromLibrary("PrvBtn");
    addUI(_prvBtn);
    showBtn(false, true);

    _pyTF = fillBox(clipAt(Pinyin), createTextPy({}, kPinyinSize, kWhite));
    _pyTF->setY(-kPinyinLift);
    _hzTF = fillBox(getMovieClip(layout, "font1.hanzi"), createTextHz({}, kCharacterSize));
    _ciTF = fillBox(getMovieClip(layout, "cizu"), createTextHz({}, kWordSize, kPurple));
    _jzTF = fillBox(clipAt(Sentence), createTextHz({}, kSentenceSize, kWhite, 0, true, Align::Left));
    _jzTF->setWidth(kSentenceWidth);
    _jzTF->setX(kSentenceIndent);
    fillCard();

    if (AlertManager::getManager().isFirstTime("hzScene_t1"))
        Global::alert("长按右键打开汉字想象图");
    pauseBgSound();
}

void HzScene::fillCard() {
    setMovieClipFrame(mainMovieClip(), "strokes", 1);
    _pyTF->setText(_hzInfo->_py);
    _hzTF->setText(_hzInfo->_hz);
    _jzTF->setText(_hzInfo->_jz);

    const QString& word = _hzInfo->_ci;
    TextFormat format = _ciTF->format();
    format.size = word.size() > 2 ? kLongWordSize : kWordSize;
    _ciTF->setFormat(format);
    _ciTF->setText(word.size() < 2 ? _hzInfo->_hz : word);
    showPicture();

    PySoundPlayer::getPlayer().play(_hzInfo->_py);
    RecordModel::getInstance().setHzStudyed(_hzInfo->_id, _hzInfo->_hz);
    turnTo(kCharacterSide);
}

void HzScene::showPicture() {
    MovieClip* box = getMovieClip(mainMovieClip(), "font1.img");
    if (!box)
        return;
    box->removeChild(_picture);
    _picture = make<ImageSprite>(kPictureSize, kPictureSize);
    _picture->setPosition((box->width() - kPictureSize) / 2, (box->height() - kPictureSize) / 2);
    _picture->loadByteArray(_hzInfo->getDataById(HzInfo::HZ_IMAGE).value_or(QByteArray()));
    box->addChild(_picture);
}

MovieClip* HzScene::clipAt(Spot spot) const {
    switch (spot) {
    case Previous: return _prvBtn;
    case Next: return _nextBtn;
    case Pinyin: return getMovieClip(mainMovieClip(), "pinyin");
    case Character: return getMovieClip(mainMovieClip(), "font1");
    case Sentence: return getMovieClip(mainMovieClip(), "juzi");
    case Strokes: return getMovieClip(mainMovieClip(), "strokes");
    }
    return nullptr;
}

void HzScene::moveHand(Spot spot) {
    _spot = spot;
    MovieClip* clip = clipAt(spot);
    if (spot == Next)
        FocusUtil::setFocus(clip, kHandUnderNext.x(), kHandUnderNext.y());
    else
        FocusUtil::setFocus(clip, clip && spot == Sentence ? clip->width() - kSentenceHandInset : -1);
}

void HzScene::turnTo(int side) {
    setMovieClipFrame(mainMovieClip(), "font1", side);
    moveHand(Character);
}

void HzScene::keyUpHandle(const KeyEvent& e) {
    BaseScene::keyUpHandle(e);
    // Back may have closed the busy dialog before the pack came.
    if (hasEnded() || !mainMovieClip() || _busy || e.keyCode == Key::Menu)
        return;
    if (e.keyCode == Key::Ok)
        return activate();
    if (const auto spot = moveFocus(kMoves, _spot, e.keyCode))
        moveHand(*spot);
    SoundPlayer::playSelect();
}

void HzScene::activate() {
    switch (_spot) {
    case Previous: step(-1); break;
    case Next: step(1); break;
    case Character: make<HzVideoScene>(_hzInfo)->startScene({this, &HzScene::onMovieEnded}); break;
    case Pinyin: make<PyBanduStudyScene>(_hzInfo->_py, _hzInfo->_hz)->startScene(); break;
    case Strokes: make<HzStrokesScene>(_hzInfo->_hz)->startScene(); break;
    case Sentence:
        if (const Bytes sound = _hzInfo->getDataById(HzInfo::JZ_SOUND))
            SoundPlayer::playSoundByteArray(*sound);
        return;
    }
    SoundPlayer::playSelect();
}

void HzScene::onLongKeyHandle(const KeyEvent& e) {
    const MovieClip* card = clipAt(Character);
    if (e.keyCode != Key::Right || _spot != Character || !card)
        return;
    turnTo(card->currentFrame() == kCharacterSide ? kPictureSide : kCharacterSide);
    SoundPlayer::playSelect();
}

void HzScene::onMovieEnded() {
    turnTo(kCharacterSide);
    // The movie has let the music play again.
    pauseBgSound();
}

void HzScene::resume() {
    if (mainMovieClip())
        pauseBgSound();
}

void HzScene::unload() {
    setBusy(false);
    // A movie that is still open holds the record, and a deciphered copy of its own.
    if (const auto record = std::exchange(_hzInfo, nullptr))
        record->unloadData();
    PySoundPlayer::stop();
    if (mainMovieClip()) {
        FocusUtil::removeFocus();
        resumeBgSound();
    }
    BaseScene::unload();
}
