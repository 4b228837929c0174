/*
 * Presents one item, with sound or as text to read. `load` drops the old item, looks up the
 * records and fetches a layout; `build` then fills it either with a reading text or with audio,
 * subtitles and pictures, and reports through `_loadComplete`. From then on `drive` passes the
 * audio's time to subtitles and pictures frame by frame, and a new subtitle line updates the view
 * of the text mode through `updateTextModeUI`. What belongs to the item sits in `_item`, which
 * `abandonItem` replaces as a whole, so a part that the item lacks stays null.
 */
#include "media/ui/BaseMediaSprite.h"

#include "dataserver/model/MediaModel.h"
#include "dataserver/model/OrganizateModel.h"
#include "frame/Installation.h"
#include "frame/base/CustomEvent.h"
#include "frame/qiko.h"
#include "frame/ui/Global.h"
#include "frame/utils/SoundPlayer.h"
#include "media/Decrypt.h"
#include "media/ui/GsKscSprite.h"
#include "media/ui/GuShiKscSprite.h"
#include "media/ui/GuoXueKscSprite.h"
#include "media/ui/TextShowBigUI.h"
#include "media/ui/TextShowModeAlert.h"
#include "media/ui/TextShowMutiLineUI.h"
#include "media/ui/TextShowOnlyPy.h"
#include "platform/core/Random.h"

namespace {

constexpr int kReadyDelay = 500;
constexpr int kEndDelay = 3000;
constexpr int kMarqueePause = 3000;
constexpr double kMarqueeStep = 2;
constexpr int kLayoutVariants = 3;
/// After a line has come, the next is made ready once the frames around its change are over: the picture
/// that comes with it fades in and the one after is decoded.
constexpr int kPrepareDelay = 1500;

enum class Subtitles { OneLine, TwoLines, Poem, Wrapped };

/// How the items of one media type are presented.
struct MediaKind {
    const char* layout;
    Subtitles subtitles;
    bool hasTitleBar;
    int endDelay;
};

// The media type is the index, so the order is binding: type 2 is the third row. With 6 rows, a
// type of 6 or more, or a negative one, gets `kRunningText` from `kindOf`.
constexpr MediaKind kKinds[] = {
    {"erge", Subtitles::OneLine, true, 0},             // songs
    {"guoxue", Subtitles::TwoLines, false, kEndDelay}, // classics
    {"gushi", Subtitles::Poem, false, kEndDelay},      // poems
    {"tongyao", Subtitles::OneLine, true, kEndDelay},  // rhymes
    {"guoxue", Subtitles::TwoLines, false, kEndDelay}, // verses
    {"erge", Subtitles::OneLine, true, kEndDelay},     // stories
};
constexpr MediaKind kRunningText{"read_play", Subtitles::Wrapped, true, kEndDelay};

const MediaKind& kindOf(int type) {
    return type >= 0 && type < std::ssize(kKinds) ? kKinds[type] : kRunningText;
}

const MediaKind& kindInReadMode(const ReadInfo& reading) {
    // A range test on the enum, which holds only while the verse types lie together between `Song`
    // and `Classic`.
    const bool inVerse = reading._type >= ReadingText::Song && reading._type <= ReadingText::Classic;
    return inVerse ? kindOf(reading.toMediaType()) : kRunningText;
}

QString drawLayoutFile(const MediaKind& kind) {
    // Compared by address, so the kind must be passed on as the reference itself; a copy of
    // `kRunningText` would get a number. The others draw one of three files, for example
    // "erge01.swf" when `below` gives 0.
    const QString variant =
        &kind == &kRunningText ? "" : QString("0%1").arg(1 + Random::below(kLayoutVariants));
    return "data/swf_ui/" + (kind.layout + variant) + ".swf";
}

Ref<KscSprite> makeSubtitles(Subtitles kind, QSize area) {
    switch (kind) {
    case Subtitles::TwoLines: return make<GuoXueKscSprite>(area.width(), area.height());
    case Subtitles::Poem: return make<GuShiKscSprite>(area.width(), area.height() + 10);
    case Subtitles::Wrapped: return make<GsKscSprite>(area.width() - 20, area.height());
    default: return make<KscSprite>(area.width(), area.height());
    }
}

} // namespace

BaseMediaSprite::BaseMediaSprite() : BaseUI(Global::WIDTH, Global::HEIGHT) {}

void BaseMediaSprite::load(int type, int avid) {
    abandonItem();
    _type = type;
    findRecords(avid);
    if (!_item.media && !_item.reading)
        return _loadComplete(false);
    MovieClip::load(drawLayoutFile(isReadMode() ? kindInReadMode(*_item.reading) : kindOf(_type)),
                    {this, &BaseMediaSprite::build});
}

void BaseMediaSprite::findRecords(int avid) {
    if (_type == kReading)
        _item.reading = OrganizateModel::getReadInfo(avid);
    if (!_item.reading || !_item.reading->isCanPlay()) {
        _item.media = MediaModel::getInstance().getMediaInfo(avid);
        return;
    }
    if (const auto media = _item.reading->toMediaInfo(_item.reading->_title, _item.reading->_url);
        media->existData()) {
        // A reading whose files are present plays as a media item: it takes that item's type, and
        // so its layout, subtitles and end delay. Without files `_item.media` stays null and the
        // text is shown.
        _item.media = media;
        _type = media->_avtid;
    }
}

void BaseMediaSprite::build(const Ref<MovieClip>& layout) {
    if (!layout)
        return _loadComplete(false);
    // After `unload(false)` the old children are still on screen; they go only now that the new
    // layout is here, so there is no blank between items.
    removeChildren();
    addChild(_item.layout = layout);
    _item.textWindow = addNew<BaseUI>(_width, _height);
    _textShowMode = Global::getTextShowMode();

    if (isReadMode())
        buildReading();
    else
        buildPlayParts();
    if (!isReadMedia())
        applyTextShowMode();
    addPictures();
    setSubtitleShow(Global::SubtitleIsShowOn());
    _drive.everyFrame({this, &BaseMediaSprite::drive});
    _loadComplete(true);
}

void BaseMediaSprite::buildReading() {
    const ReadingText& text = _item.text.emplace(getMovieClip(_item.layout, "text_mc"), *_item.reading);
    if (text.title())
        _item.title = &text.title()->getMainTF();
    else if (_item.reading->_type <= ReadingText::Rhyme)
        addTitleBar(_item.reading->_title);
    _loadOk = true;
}

void BaseMediaSprite::buildPlayParts() {
    _item.audio = make<SoundQv>();
    if (kindOf(_type).hasTitleBar)
        addTitleBar(_item.media->tname());
    Files::fetch(_item.media->getDataUrl(), {this, &BaseMediaSprite::startAudio});
    addSubtitles();
    _item.pinyin.emplace(MediaModel::getInstance().getMediaPyInfo(_item.media->tname(), _type));
    if (!_item.pinyin->mediaPyInfo())
        Global::alert(TextShowOnlyPy::kNoPinyin);
}

void BaseMediaSprite::addTitleBar(const QString& title) {
    const auto bar = MovieClip::fromLibrary("WhiteTitleBar");
    _item.title = setTextField(bar, "title", title);
    addUI(bar, CENTER, 0);
}

void BaseMediaSprite::addSubtitles() {
    const MovieClip* area = getMovieClip(_item.layout, "text_mc");
    if (!area)
        return;
    _item.subtitles = makeSubtitles(kindOf(_type).subtitles, area->boundsInParent().size().toSize());
    _item.subtitles->setPosition(area->position());
    _item.subtitles->addEventListener(CustomEvent::UPDATE_LINE, this, [this](const CustomEvent& e) {
        updateTextModeUI(getStringAll(), getCurHzStringLine(), e._info.toInt());
        _prepareDelay.once(kPrepareDelay, {this, [this, next = e._info.toInt() + 1] { prepareLine(next); }});
    });
    _item.subtitles->_loadComplete = {this, [this](bool read) {
                                          addChild(_item.subtitles);
                                          if (read)
                                              updateTextModeUI(getStringAll(), getCurHzStringLine());
                                          else
                                              _item.subtitles->setText("暂无字幕");
                                      }};
    _item.subtitles->load(_item.media->getKscUrl());
}

void BaseMediaSprite::addPictures() {
    MovieClip* holder = getMovieClip(_item.layout, "mc_img");
    if (!holder || !_item.media || !Files::exists(_item.media->getDataZipUrl()))
        return;
    _item.pictures = holder->addNew<MediaImageUI>(_width, _height);
    _item.pictures->load(_item.media->getDataZipUrl());
    if (MovieClip* animation = getMovieClip(_item.layout, "mc"))
        animation->setVisible(!_item.pictures->hasPictures());
}

void BaseMediaSprite::startAudio(const Bytes& file) {
    if (!file)
        return _loadComplete(false);
    _item.audio->loadByteArray(Decrypt::audioOf(Installation::current().cipher, *file),
                               {this, &BaseMediaSprite::onAudioEnded});
    // An item that arrives behind another application waits for the activation.
    if (!qiko::_activity)
        stop();
    // The length is asked for only after this wait; it comes in seconds and the subtitles take
    // milliseconds, so 95 becomes 95000.
    _readyDelay.once(kReadyDelay, {this, [this] {
                                       _loadOk = true;
                                       if (_item.subtitles)
                                           _item.subtitles->setTotaltime(getTotalTime() * 1000);
                                   }});
}

void BaseMediaSprite::onAudioEnded() {
    // While this delay runs, `play` does not start the audio, and `seek` can still call the end
    // off.
    if (const int delay = kindOf(_type).endDelay; delay > 0)
        _endDelay.once(delay, {this, [this] { _palyEndListener(); }});
    else
        _palyEndListener();
}

void BaseMediaSprite::drive() {
    // Whole seconds turned into milliseconds: frames within second 12 pass 12000. Pictures are
    // updated even while the audio stands still, subtitles are not.
    const int time = getCurTime() * 1000;
    if (isPlaying() && _item.subtitles)
        _item.subtitles->update(time);
    if (_item.pictures)
        _item.pictures->update(time);
    stepMarquee();
}

void BaseMediaSprite::stepMarquee() {
    if (!_item.title || _item.title->maxScrollH() == 0 || _marqueePause.running())
        return;
    // With `maxScrollH` at 50 the title moves 2 a frame for 25 frames, rests 3 seconds at its end,
    // jumps back to 0 and starts over; the running rest is what holds it there.
    scrollTitle(_item.title->scrollH() + kMarqueeStep);
    if (_item.title->scrollH() >= _item.title->maxScrollH())
        _marqueePause.once(kMarqueePause, {this, [this] { scrollTitle(0); }});
}

void BaseMediaSprite::scrollTitle(double offset) {
    if (_item.text && _item.text->title())
        _item.text->title()->setScrollH(offset);
    else
        _item.title->setScrollH(offset);
}

bool BaseMediaSprite::play() {
    if (_item.layout)
        _item.layout->play();
    // The item is over and only its end has still to be reported, so the layout moves again but
    // the audio is not restarted.
    if (_endDelay.running())
        return false;
    if (_item.audio && !isPlaying())
        _item.audio->play(0, {this, &BaseMediaSprite::onAudioEnded});
    return true;
}

void BaseMediaSprite::stop() {
    if (_item.audio)
        _item.audio->stop();
    if (_item.layout)
        _item.layout->stop();
}

void BaseMediaSprite::seek(int time) {
    if (!_item.audio)
        return;
    // A teacher who winds back from the end wants this item again, not the next one.
    clearNextDelay();
    // `play` starts only audio that is not playing, so it must stop before the new position can
    // count. A time of 95 in an item of 90 seconds becomes 90, stored as 90000 milliseconds.
    _item.audio->stop();
    _item.audio->prePos = std::clamp(time, 0, getTotalTime()) * 1000;
    play();
}

void BaseMediaSprite::applyTextShowMode() {
    if (_item.modeView)
        _item.modeView->removeFromParent();
    switch (_textShowMode) {
    case TextShowModeAlert::TS_MODE_BIG:
        _item.modeView = make<TextShowBigUI>(_item.pinyin.value_or(MediaPyUtil()));
        break;
    case TextShowModeAlert::TS_MODE_MUTI: _item.modeView = make<TextShowMutiLineUI>(); break;
    case TextShowModeAlert::TS_MODE_ONLY_PY: _item.modeView = make<TextShowOnlyPy>(_item.media); break;
    default: _item.modeView = nullptr;
    }
    _item.textWindow->addUI(_item.modeView, CENTER, CENTER);
    // A new view would stay empty until the next line event, so it is given the current line at
    // once.
    updateTextModeUI(getStringAll(), getCurHzStringLine(), getCurLine());
}

void BaseMediaSprite::onTextShowModeChange(int mode, bool change) {
    if (!_item.layout || (!change && mode == _textShowMode))
        return;
    _textShowMode = mode;
    applyTextShowMode();
    setSubtitleShow(Global::SubtitleIsShowOn());
}

void BaseMediaSprite::updateTextModeUI(const QStringList& lines, const QString& current, int index) {
    if (TextShowUI* view = _item.modeView; view && view->update(lines, current, index))
        view->setPosition((_width - view->width()) / 2, (_height - view->height()) / 2);
}

void BaseMediaSprite::prepareLine(int index) {
    const auto& subtitles = _item.subtitles;
    if (_item.modeView && _item.textWindow->visible() && subtitles && subtitles->_kscInfo &&
        index < subtitles->_kscInfo->totalLine())
        _item.modeView->prepare(subtitles->_kscInfo->textAt(index));
}

void BaseMediaSprite::setSubtitleShow(bool show) {
    if (!_item.layout)
        return;
    // In read mode the text is all there is, and the chooser there could not switch it on again.
    const bool shown = show || isReadMode();
    // The mode view and the plain text exclude each other: with a mode view only `textWindow` has
    // something to show, without one the subtitles or the reading text and their box appear, and
    // with `shown` false neither does.
    const bool normalText = shown && !_item.modeView;
    _item.textWindow->setVisible(shown);
    if (_item.subtitles)
        _item.subtitles->setVisible(normalText);
    if (_item.text)
        _item.text->setVisible(normalText);
    if (MovieClip* box = getMovieClip(_item.layout, "box"))
        box->setVisible(normalText);
}

QStringList BaseMediaSprite::getStringAll() const {
    if (_item.subtitles && _item.subtitles->_kscInfo)
        return _item.subtitles->_kscInfo->texts();
    return _item.text ? _item.text->lines() : QStringList();
}

QString BaseMediaSprite::getCurHzStringLine() const {
    if (_item.subtitles)
        return _item.subtitles->getCurStringOneLine();
    return _item.text ? _item.text->topRow() : QString();
}

QString BaseMediaSprite::getCurHzString() const {
    // The mode view comes first, so tests and dialogs take the text on the screen and not the
    // hidden subtitle line.
    if (_item.modeView)
        return _item.modeView->getCurHzString();
    if (_item.subtitles)
        return _item.subtitles->getCurString();
    return _item.text ? _item.text->passage() : "";
}

QList<HzPy> BaseMediaSprite::getCurStrPyInfo() const {
    return _item.pinyin ? _item.pinyin->getHzAndPy(getCurHzString()) : QList<HzPy>();
}

bool BaseMediaSprite::scroll(bool (ReadingText::*move)(int)) {
    if (!_item.text)
        return false;
    const int type = _item.reading->_type;
    // `Verse` and `Classic` move by two in the plain view, which keeps a couplet together; with a
    // mode view they move by one.
    const bool byCouplets = (type == ReadingText::Verse || type == ReadingText::Classic) &&
                            _textShowMode == TextShowModeAlert::TS_MODE_NORMAL;
    // False tells the caller that nothing moved, on which `VideoScene::onUp` goes on to the
    // chooser.
    if (!(*_item.text.*move)(byCouplets ? 2 : 1))
        return false;
    const QStringList lines = getStringAll();
    // Past the end of `lines`, `value` gives a null string, which the views take as the first
    // line.
    updateTextModeUI(lines, lines.value(_item.text->readIndex()), _item.text->readIndex());
    return true;
}

void BaseMediaSprite::abandonItem() {
    // First, so that a layout or audio file still on its way for the old item cannot report into
    // the next one.
    dropCallbacks();
    for (Timer* timer : {&_readyDelay, &_endDelay, &_marqueePause, &_drive, &_prepareDelay})
        timer->stop();
    if (_item.audio)
        _item.audio->unload();
    if (_item.subtitles)
        _item.subtitles->unload();
    if (_item.pictures)
        _item.pictures->unload();
    if (_item.layout)
        _item.layout->stopAll();
    // Last, since the parts above must be unloaded while they can still be reached through
    // `_item`.
    _item = {};
    _loadOk = false;
}

void BaseMediaSprite::unload(bool remove) {
    abandonItem();
    // Whoever loads another item must set this again after `unload`; `_loadComplete` is left in
    // place.
    _palyEndListener = nullptr;
    if (remove)
        removeChildren();
    SoundPlayer::stop();
}
