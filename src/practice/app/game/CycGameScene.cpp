/*
 * Runs each guessing round as a chain of phases. nextQuestion takes a character from the walk,
 * deals its cards and draws the coarsest mosaic from the character's ink; OK then plays a short
 * effect and starts the clock, whose ticks lower the countdown and redraw the mosaic in finer
 * blocks. OK stops the clock so that a card can be chosen, and the place after the last card lets
 * it run on. A choice that judge accepts, or a countdown of zero, leads to finish, which shows the
 * character itself. The keys are dead while an effect plays, until enter sets the next phase.
 */
#include "practice/app/game/CycGameScene.h"

#include "dataserver/model/LogModel.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "frame/utils/Utils.h"

namespace {

constexpr auto kFillers = "老|鼠|龙|舟|山|谷|虎|王|推|开|杏|子";
/// A shorter list would give its answers away.
constexpr int kLeastOwnPool = 7;

constexpr int kCountdownStart = 10;
constexpr int kSecond = 1000;
/// By the seconds that have gone from the countdown.
constexpr int kBlockSizes[kCountdownStart] = {40, 40, 25, 20, 20, 16, 16, 10, 10, 8};
constexpr Argb kPaper = 0xFFFFFFFF;
constexpr Argb kGreys[] = {0xFF000000, 0xFF333333, 0xFF666666, 0xFF999999, 0xFFCCCCCC};
/// Blocks up to this size take only the darkest greys.
constexpr int kFineBlock = 10, kDarkGreys = 2;

constexpr QPointF kPicturePlace{90, 10}, kCountdownPlace{30, 3};
constexpr int kCountdownSize = 75;
constexpr double kMarkerScale = 1.2;

} // namespace

// Fillers go in after the list's own characters, so they take only the places that those leave.
// The twelve fillers, less `hz` itself if it is one, guarantee a pool of at least eleven, which is
// the upper limit for `count`. With a `count` of 4, `hz` overwrites one of the entries 0 to 3; any
// further back, it would be cut off by the last line.
QStringList CycGameScene::optionsFor(const QString& hz, const Activity::List& list, int count) {
    QStringList pool;
    if (list.size() >= kLeastOwnPool) {
        for (const auto& record : Utils::randomOrder(list)) {
            if (record.hz != hz && !record.hz.isEmpty())
                pool << record.hz;
        }
    }
    for (const QString& filler : Utils::randomOrder(QString(kFillers).split('|'))) {
        if (filler != hz && !pool.contains(filler))
            pool << filler;
    }
    pool[Random::below(count)] = hz;
    return pool.first(count);
}

QString CycGameScene::usageKey() const {
    return LogModel::WYW2;
}

void CycGameScene::load() {
    BaseScene::load();
    // The marker takes its scale when it is made.
    FocusUtil::removeFocus();
    FocusUtil::_scale = kMarkerScale;
    if (_walk.begin())
        loadSwf("data/swf_ui/guess_pc.swf", {this, &CycGameScene::onLayout});
}

void CycGameScene::onLayout(MovieClip* layout) {
    _holder = getMovieClip(layout, "txtSp");
    _seconds = getMovieClip(layout, "djs.seconds");
    _stopBtn = getMovieClip(layout, "stopBtn");
    if (!_holder || !_seconds || !_stopBtn)
        return loadError();
    addUI(layout);
    _cards = make<AnswerCards>(*layout);
    _countdownText = createTextEng("10:", kCountdownSize, true, Align::Left, 0xFFFFFF);
    _countdownText->setPosition(kCountdownPlace);
    _seconds->parent()->addChild(_countdownText);
    nextQuestion();
}

void CycGameScene::nextQuestion() {
    const auto hz = _walk.take();
    if (!hz)
        return;
    _cards->deal(optionsFor(*hz, _walk.list(), _cards->count()), *hz);
    _character = Ink::render(*hz, kPaper);
    // The ground has to be the colour that render was given, or the background would count as ink
    // too.
    _ink = Ink(*_character, kPaper);
    _mosaic = make<Bitmap>(_character->pixelWidth(), _character->pixelHeight(), kPaper);
    // Keeps the edges of the blocks hard when the bitmap is shown at another scale.
    _mosaic->setSmoothing(false);
    drawMosaic(kBlockSizes[0]);
    showCountdown(kCountdownStart);
    _seconds->gotoAndStop(_seconds->totalFrames());
    _stopBtn->play();
    enter(Phase::Ready);
}

void CycGameScene::enter(Phase phase) {
    _phase = phase;
    _keyActivity = true;
    Activity::showHint(mainMovieClip(), phase);
}

void CycGameScene::keyHandle(const KeyEvent& e) {
    BaseScene::keyHandle(e);
    // The base class sees the key first and may have ended the scene by now.
    if (hasEnded() || !_keyActivity)
        return;
    if (e.keyCode == Key::Ok)
        Activity::showPress(_stopBtn, e);
    // Presses only change the look of the button; everything below acts on the release, so a held
    // key acts once.
    if (e.isDown())
        return;
    if (e.keyCode == Key::Ok)
        onOk();
    else if (e.keyCode == Key::Back)
        endScene();
    else if (_phase == Phase::Choosing && (e.keyCode == Key::Left || e.keyCode == Key::Right))
        movePointer(e.keyCode == Key::Left ? -1 : 1);
}

void CycGameScene::onOk() {
    switch (_phase) {
    case Phase::Ready:
        SoundPlayer::playEffect("touch");
        // A second OK during the effect would start it again. The keys come back when
        // startCountdown reaches enter through runClock.
        _keyActivity = false;
        _threeTwoOne.play(*this, {this, &CycGameScene::startCountdown});
        break;
    case Phase::Running:
        SoundPlayer::playEffect("touch");
        pauseClock();
        break;
    case Phase::Choosing:
        // With four cards, place 4 is the stop button, which resumes the countdown where it stood.
        // When judge gives false the phase stays as it is, and another card can be tried.
        if (_cards->pointed() == _cards->count())
            runClock();
        else if (_cards->judge())
            finish(_success);
        break;
    case Phase::Finished: _walk.atEnd() ? reviewFun() : nextQuestion(); break;
    }
}

void CycGameScene::movePointer(int step) {
    // The stop button is the place after the last card.
    _cards->pointAt(IndexUtil::getIndexLoop(0, _cards->pointed() + step, _cards->count()));
    if (_cards->pointed() == _cards->count())
        FocusUtil::setFocus(_stopBtn);
    else
        FocusUtil::removeFocus();
    SoundPlayer::playEffect("select");
}

void CycGameScene::startCountdown() {
    _stopBtn->play();
    showCountdown(kCountdownStart - 1);
    _seconds->gotoAndStop(2);
    runClock();
}

void CycGameScene::runClock() {
    FocusUtil::removeFocus();
    _seconds->play();
    _clock.repeat(kSecond, {this, &CycGameScene::tick});
    enter(Phase::Running);
}

void CycGameScene::pauseClock() {
    _clock.stop();
    _seconds->stop();
    _cards->turnUp();
    _cards->pointAt(0);
    enter(Phase::Choosing);
}

// The countdown is lowered first and then picks the block size: at 8 the index is 10 - 8 = 2, and
// the blocks go from 40 to 25. Zero has to return before that lookup, because index 10 lies past
// the end of the table.
void CycGameScene::tick() {
    showCountdown(_countdown - 1);
    if (_countdown == 0) {
        _clock.stop();
        _seconds->gotoAndStop(_seconds->totalFrames());
        _stopBtn->gotoAndStop(Activity::kNormal);
        return finish(_fail);
    }
    _seconds->gotoAndPlay(2);
    if (const int size = kBlockSizes[kCountdownStart - _countdown]; size != _blockSize)
        drawMosaic(size);
}

void CycGameScene::showCountdown(int seconds) {
    _countdown = seconds;
    _countdownText->setText(QString::asprintf("%02d:", seconds));
}

void CycGameScene::finish(EffectClip& effect) {
    showPicture(_character);
    _keyActivity = false;
    effect.play(*this, {this, [this] { enter(Phase::Finished); }});
}

void CycGameScene::drawMosaic(int blockSize) {
    _blockSize = blockSize;
    const int greys = blockSize > kFineBlock ? std::size(kGreys) : kDarkGreys;
    for (int y = 0; y + blockSize <= _mosaic->pixelHeight(); y += blockSize) {
        for (int x = 0; x + blockSize <= _mosaic->pixelWidth(); x += blockSize) {
            const QRect block(x, y, blockSize, blockSize);
            // The threshold grows with the side of the block, not its area: a block of 40 needs
            // more than 40 inked pixels out of 1600, a block of 8 more than 8 out of 64.
            _mosaic->fillRect(block, _ink.countIn(block) > blockSize ? kGreys[Random::below(greys)] : kPaper);
        }
    }
    showPicture(_mosaic);
}

void CycGameScene::showPicture(Bitmap* picture) {
    // _shown remembers what hangs in the holder, because nextQuestion has already replaced
    // _character and _mosaic when the old picture must go.
    _holder->removeChild(std::exchange(_shown, picture));
    picture->setPosition(kPicturePlace);
    _holder->addChild(picture);
}

void CycGameScene::unload() {
    FocusUtil::removeFocus();
    // The scale belongs to FocusUtil and not to this scene, so it would outlast the game.
    FocusUtil::_scale = FocusUtil::DEFAULT_SCALE;
    BgSoundPlayer::load();
    BaseScene::unload();
}
