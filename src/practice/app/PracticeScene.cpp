/*
 * Shows a shuffled list of characters as cards that turn between a picture face and a sentence
 * face. loadCard() obtains the pack for _index, from _next if it is ready and otherwise by loading
 * it, and onPackLoaded() brings the card in. Waits, turns and fades share the _motion timer, so
 * starting one replaces another; keys are off from loadCard() or changeCard() until the motion has
 * ended. A card at rest calls prepareNext() for the one after it. Packs are given back through
 * releasePack() for the current card and dropNext() for the prepared one.
 */
#include "practice/app/PracticeScene.h"

#include "dataserver/model/HzModel.h"
#include "dataserver/model/LogModel.h"
#include "frame/ui/dialog/TishiDlg.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/PySoundPlayer.h"
#include "frame/utils/SoundPlayer.h"
#include "frame/utils/Utils.h"

namespace {

constexpr int kFirstCardDelay = 200, kFirstFadeDelay = 1500, kFadeDelay = 1300;
/// A turn and a fade both change the card's content after so many frames, and take as many again.
constexpr int kHalfway = 5;
// 90 / 5 makes 18 degrees a frame, so the card stands edge-on exactly at kHalfway.
constexpr int kTurnStep = 90 / kHalfway;

constexpr int kSquareCard = 1, kWordCard = 2, kSentenceCard = 3;
constexpr int kLargeSize = 354, kPictureCorner = 44;
constexpr QPointF kPicturePlace{-175, -180};
constexpr QPointF kWordCentre{10, 0};
constexpr int kWordSpacing = 20;
constexpr int kSentenceSize = 60;
constexpr QSizeF kSentenceBox{1164, 140 + 2 * TextField::kGutter};

// The size must be set before the position: the field is made at 0, 0, and its negated centre then
// puts its middle on the holder's origin.
void addSentence(Container& holder, const QString& sentence) {
    const auto field = BaseSprite::createTextHz(sentence, kSentenceSize, 0, 0, true);
    field->setSize(kSentenceBox.width(), kSentenceBox.height());
    field->setCenteredVertically(true);
    field->setOverflow(Overflow::Shrink);
    field->setPosition(-field->bounds().center());
    holder.addChild(field);
}

} // namespace

PracticeScene::PracticeScene(const std::optional<QString>& hzs) : _studyLesson(hzs.has_value()) {
    if (hzs) {
        _list = Utils::randomOrder(Activity::listOf(*hzs));
        return;
    }
    // Each group is shuffled by itself and today's is appended, because the walk starts at the end
    // of the list. A lesson returns above with _todayCount at 0, so it never meets the prompt
    // between the groups.
    const auto today = Utils::randomOrder(RecordModel::getInstance().getDayStudyHzInfo());
    _todayCount = today.size();
    _list = Utils::randomOrder(RecordModel::getInstance().getDayStudyHzInfoAll()) + today;
}

QString PracticeScene::usageKey() const {
    return LogModel::LYL;
}

void PracticeScene::load() {
    BaseScene::load();
    if (!_studyLesson && _list.isEmpty())
        return Activity::endEmpty(*this);
    loadSwf("data/swf_ui/practice_pc.swf", {this, &PracticeScene::onLayout});
    BgSoundPlayer::load(BgSoundPlayer::HDBGSOUNDURL);
}

void PracticeScene::onLayout(MovieClip* layout) {
    _card = getMovieClip(layout, "txtSp");
    if (!_card)
        return loadError();
    addUI(layout);
    layout->stopAll();
    if (MovieClip* icon = getMovieClip(layout, "soundIcon"))
        icon->setVisible(false);
    SoundPlayer::stop();
    _index = _list.size() - 1;
    _motion.once(kFirstCardDelay, {this, &PracticeScene::loadCard});
}

void PracticeScene::keyHandle(const KeyEvent& e) {
    if (!_keyActivity)
        return;
    if (e.isUp())
        Utils::removeTishi();
    // Shows the button for both press and release but yields true only on release, so that an
    // action runs once per key stroke.
    const auto pressed = [&](const QString& button) {
        Activity::showPress(getMovieClip(mainMovieClip(), button), e);
        return e.isUp();
    };
    if (e.keyCode == Key::Ok && pressed("okBtn"))
        playFaceSound();
    else if (e.keyCode == Key::Right && pressed("rightBtn"))
        next();
    else if (e.keyCode == Key::Left && pressed("leftBtn"))
        previous();
    else if (e.keyCode == Key::Back && e.isUp())
        endScene();
}

// From the picture the same card turns to its sentence; from the sentence the walk goes on to the
// next card's picture. _face is set first, because loading and drawing read it.
void PracticeScene::next() {
    _face = _face == Face::Picture ? Face::Sentence : Face::Picture;
    if (_face == Face::Sentence)
        changeCard();
    else
        walkOn();
}

// Retraces next(): a sentence turns back to its picture, and a picture leads to the sentence of
// the card before, one index higher. The last index is where the walk begins, so there only a hint
// appears.
void PracticeScene::previous() {
    SoundPlayer::stopSound();
    SoundPlayer::playEffect("touch");
    if (_face == Face::Sentence) {
        _face = Face::Picture;
        changeCard();
    } else if (_index == _list.size() - 1) {
        Utils::addTishi(this, "已经是第一张了，请按下一个。");
    } else {
        _face = Face::Sentence;
        ++_index;
        loadCard();
    }
}

void PracticeScene::walkOn() {
    if (--_index < 0) {
        _index = _list.size() - 1;
        if (!_studyLesson)
            return reviewFun(TishiDlg::TVSTR2);
    } else if (_todayCount > 0 && _index < _list.size() - _todayCount) {
        // Zeroed so that this prompt comes once. With 8 cards, 3 of them today's, indices 7 to 5
        // are today's, and reaching 4, below 8 - 3, leads here.
        _todayCount = 0;
        // When all of today's cards were skipped, nothing new has been reviewed.
        if (!_firstCard)
            return reviewFun(TishiDlg::TVSTR);
    }
    loadCard();
}

void PracticeScene::reviewFun(const QString& prompt) {
    Activity::askToGoOn(*this, prompt, {this, &PracticeScene::loadCard});
}

void PracticeScene::loadCard() {
    _keyActivity = false;
    releasePack();
    // value() gives a default entry for an index outside the list, so an empty lesson, whose
    // _index is -1, ends here.
    const QString hz = _list.value(_index).hz;
    if (hz.isEmpty()) {
        endScene();
        return;
    }
    // The picture is the sign that the prepared card is complete. Its pack moves to _info before
    // _next is cleared, so it stays loaded and releasePack() becomes responsible for it.
    if (_next.index == _index && _next.picture) {
        _info = std::exchange(_next.info, nullptr);
        _picture = std::exchange(_next.picture, nullptr);
        _next = {};
        return onPackLoaded();
    }
    dropNext();
    _info = HzModel::getHzInfo(hz);
    if (!_info)
        return skipCard();
    _info->loadData({this, &PracticeScene::onPackLoaded}, {this, &PracticeScene::skipCard});
}

void PracticeScene::prepareNext() {
    // Already prepared, as when the card only turned from one face to the other.
    if (_next.index == _index - 1)
        return;
    dropNext();
    // Nothing follows index 0 in the walk; after the wrap the card is loaded in the ordinary way.
    if (_index <= 0)
        return;
    _preparing.once(0, {this, [this] {
                            _next.index = _index - 1;
                            _next.info = HzModel::getHzInfo(_list.value(_next.index).hz);
                            if (!_next.info)
                                return dropNext();
                            _next.info->loadData({this,
                                                  [this] {
                                                      _preparing.once(0, {this, [this] { decodeNext(); }});
                                                  }},
                                                 {this, &PracticeScene::dropNext});
                        }});
}

void PracticeScene::decodeNext() {
    const auto picture = make<ImageSprite>(kLargeSize, kLargeSize, nullptr, kPictureCorner, 1);
    picture->setPosition(kPicturePlace);
    picture->loadByteArray(_next.info->getDataById(HzInfo::HZ_IMAGE).value_or(QByteArray()));
    _next.picture = picture;
}

void PracticeScene::dropNext() {
    // Stopped before the pack goes, so that no waiting read or decode runs on an info that has
    // been cleared.
    _preparing.stop();
    if (const auto info = std::exchange(_next.info, nullptr))
        info->unloadData();
    _next = {};
}

void PracticeScene::skipCard() {
    // The count returns to 0 whenever a pack loads. With 3 cards that all fail, the third failure
    // ends the scene instead of walking round forever.
    if (++_skippedInARow >= _list.size())
        Activity::endUnusable(*this);
    else
        walkOn();
}

void PracticeScene::onPackLoaded() {
    _skippedInARow = 0;
    if (!_picture) {
        _picture = make<ImageSprite>(kLargeSize, kLargeSize, nullptr, kPictureCorner, 1);
        _picture->setPosition(kPicturePlace);
        _picture->loadByteArray(_info->getDataById(HzInfo::HZ_IMAGE).value_or(QByteArray()));
    }
    // The first card appears without a turn and waits before its sound and fade; later ones come
    // in through changeCard().
    if (!std::exchange(_firstCard, false))
        return changeCard();
    showFace();
    _motion.once(kFirstFadeDelay, {this, [this] {
                                       playFaceSound();
                                       startFade();
                                   }});
}

void PracticeScene::releasePack() {
    if (const auto info = std::exchange(_info, nullptr))
        info->unloadData();
    _picture = nullptr;
}

void PracticeScene::playFaceSound() const {
    const Bytes sound = _face == Face::Picture ? PySoundPlayer::getPlayer().getSoundData(_info->_py)
                                               : _info->getDataById(HzInfo::JZ_SOUND);
    if (sound)
        SoundPlayer::playSoundByteArray(*sound);
}

// Builds a fresh container each time, which also drops the alpha and the text that a fade left
// behind. The sentence's length picks the card: under 2 characters the character itself is shown,
// 2 make a word card, more a sentence card.
void PracticeScene::showFace() {
    _card->removeChild(_content);
    _content = _card->addNew<Container>();
    const QString& sentence = _info->_jz;
    if (_face == Face::Picture) {
        _card->gotoAndStop(kSquareCard);
        _content->addChild(_picture);
    } else if (sentence.size() < 2) {
        _card->gotoAndStop(kSquareCard);
        Activity::addText(*_content, _info->_hz, kLargeSize);
    } else if (sentence.size() == 2) {
        _card->gotoAndStop(kWordCard);
        Activity::addText(*_content, sentence, kLargeSize, kWordCentre, 0, kWordSpacing);
    } else {
        _card->gotoAndStop(kSentenceCard);
        addSentence(*_content, sentence);
    }
}

void PracticeScene::changeCard() {
    _keyActivity = false;
    SoundPlayer::playEffect("touch");
    playFaceSound();
    _motionFrame = 0;
    _motion.everyFrame({this, &PracticeScene::turn});
}

// Frames 1 to 4 give 18 to 72 degrees. Frame 5 swaps the face and jumps from 90 to 270, and frame
// 10 gives 360 % 360 = 0, the card lying flat again.
void PracticeScene::turn() {
    if (++_motionFrame == kHalfway)
        showFace();
    // The second half starts from the far edge, so that the new face is never upside down.
    _card->setRotationX((_motionFrame * kTurnStep + (_motionFrame < kHalfway ? 0 : 180)) % 360);
    if (_motionFrame < 2 * kHalfway)
        return;
    _motion.stop();
    if (_face == Face::Picture) {
        _motion.once(kFadeDelay, {this, &PracticeScene::startFade});
    } else {
        _keyActivity = true;
        prepareNext();
    }
}

void PracticeScene::startFade() {
    _motionFrame = 0;
    _motion.everyFrame({this, &PracticeScene::fade});
}

void PracticeScene::fade() {
    // Alpha runs 0.8 to 0 over frames 1 to 5 and back to 1 at frame 10, so the picture gives way
    // to the character while nothing is visible.
    _content->setAlpha(std::abs(++_motionFrame - kHalfway) / static_cast<double>(kHalfway));
    if (_motionFrame == kHalfway) {
        _content->removeChildren();
        Activity::addText(*_content, _info->_hz, kLargeSize);
    } else if (_motionFrame == 2 * kHalfway) {
        _motion.stop();
        _keyActivity = true;
        prepareNext();
    }
}

void PracticeScene::unload() {
    releasePack();
    dropNext();
    SoundPlayer::stopSound();
    PySoundPlayer::stop();
    BgSoundPlayer::load();
    BaseScene::unload();
}
