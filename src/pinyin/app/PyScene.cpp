/*
 * Walks through a list of pinyin, one page at a time. takePinyin() settles which entry is current
 * and loads its data, and drawPage() then picks the page for a letter or a whole syllable, fills
 * it, speaks the pinyin and sets the focus. _spot names the focused place, and clipAt() turns it
 * into a clip of the page on show, so _page must match the layout's frame. Arrow keys go through
 * the table for the kind of page, and OK through activate().
 */
#include "pinyin/app/PyScene.h"

#include "dataserver/model/HzModel.h"
#include "dataserver/model/MediaModel.h"
#include "dataserver/model/RecordModel.h"
#include "frame/base/AlertManager.h"
#include "frame/utils/FocusMap.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "media/app/VideoScene.h"
#include "pinyin/app/PyExtraScene.h"
#include "pinyin/app/PyVideoExplainScene.h"
#include "pinyin/app/PyVideoScene.h"
#include "pinyin/app/PyWriteScene.h"
#include "pinyin/utils/PyTables.h"

namespace {

using Spot = PyScene::Spot;
using enum PyScene::Spot;

// clang-format off
constexpr FocusMoves<Spot> kLetterMoves[] = {
    // from   left     right  up       down
    {Close,   Close,   Write, Close,   Write},
    {Write,   Close,   Rhyme, Close,   Picture},
    {Rhyme,   Write,   Study, Close,   Picture},
    {Study,   Rhyme,   Next,  Close,   Picture},
    {Next,    Study,   Next,  Study,   Content},
    {Picture, Close,   Next,  Write,   Content},
    {Content, Close,   Next,  Picture, Content},
};
// This page has neither Write nor Picture, but a Help button below the content. A move that names
// its own spot keeps the focus where it is.
constexpr FocusMoves<Spot> kWholeSyllableMoves[] = {
    {Close,   Close,   Rhyme, Close,   Rhyme},
    {Rhyme,   Close,   Study, Close,   Content},
    {Study,   Rhyme,   Next,  Close,   Content},
    {Next,    Study,   Next,  Study,   Content},
    {Content, Close,   Next,  Rhyme,   Help},
    {Help,    Content, Next,  Content, Help},
};
// clang-format on

/// In the order of the spots; the close button is not part of the layout.
constexpr const char* kClipNames[] = {"",         "btn_write", "btn_ty",     "btn_study",
                                      "btn_next", "image",     "content_mc", "btn_help"};

constexpr int kPlainPicture = 1;
constexpr int kImaginedPicture = 2;
constexpr int kRhymeFolder = 3;

/// "o" is taught in two ways, and the pronunciation mode chooses.
bool speaksPureO() {
    return Global::getSpeakMode() == 1;
}

MovieClip* shownChildOf(const MovieClip& layout) {
    // Each page is a child of the layout that shows only in its own frame, so this must be asked
    // after the layout has changed frame.
    const auto shown = std::ranges::find_if(layout.children(), &Element::inFrame, &Ref<Element>::get);
    return shown == layout.children().end() ? nullptr : dynamic_cast<MovieClip*>(shown->get());
}

/// The picture's second frame is another picture, so its focus shows in a clip of its own.
void light(MovieClip* clip, int frame) {
    MovieClip* ring = BaseUI::getMovieClip(clip, "ring");
    if (MovieClip* lit = ring ? ring : clip)
        lit->gotoAndStop(frame);
}

} // namespace

void PyScene::load() {
    BaseScene::load();
    // A list of nothing but empty entries ends the scene here; the search in takePinyin() would
    // never finish on it.
    if (_pyArray.join("").isEmpty())
        endScene();
    else
        loadSwf("data/swf_ui/py_scene.swf", {this, &PyScene::onLoaded});
}

void PyScene::onLoaded(MovieClip* layout) {
    addUI(layout);
    _closeBtn = MovieClip::fromLibrary("PrvBtn");
    addUI(_closeBtn);
    // Comes before drawPage(), which reads _curPy and _pyInfo.
    takePinyin();
    drawPage();
    if (_pyInfo && AlertManager::getManager().isFirstTime("PyScene"))
        Global::alert("长按右键打开拼音想象图");
}

void PyScene::takePinyin() {
    // Skips empty entries and wraps at the end: in "a", "", "o" an index of 1 moves on to 2. An
    // index past the end also reads as empty, so 5 in a list of three becomes (5 + 1) % 3 = 0.
    while (_pyArray.value(_index).isEmpty())
        _index = (_index + 1) % _pyArray.size();
    _curPy = _pyArray[_index];
    _eventInfo = _curPy;
    _pyInfo = HzModel::getPyInfo(_curPy);
    // Showing a pinyin is enough to count it as studied.
    RecordModel::getInstance().setPyStudyed(_curPy);
}

bool PyScene::isWholeSyllable() const {
    return PyTables::ZTRDTable.contains(_curPy);
}

void PyScene::drawPage() {
    // The old spot is dimmed while _page is still the page it belongs to; after the change of
    // frame, clipAt() would look elsewhere.
    light(clipAt(_spot), 1);
    mainMovieClip()->gotoAndStop(isWholeSyllable() ? 2 : 1);
    _page = shownChildOf(*mainMovieClip());
    showPicture(kPlainPicture);
    setTextField(clipAt(Content), "py_content", _curPy);
    // The description of the pinyin before must not stay under one that has none.
    if (_pyInfo || !isWholeSyllable())
        setTextField(clipAt(Content), "content", _pyInfo ? _pyInfo->_describe + "。" : QString());
    playPinyin();
    // The page of a whole syllable has no picture, so its focus starts on the content.
    focusOn(clipAt(Picture) ? Picture : Content);
}

void PyScene::showPicture(int frame) {
    MovieClip* picture = clipAt(Picture);
    if (!picture)
        return;
    // The frame is changed before the inner clips are set, so that the settings reach the clips of
    // the frame on show. Without data they stand on frame 1.
    picture->gotoAndStop(frame);
    for (const char* name : {"py", "img"})
        setMovieClipFrame(picture, name, _pyInfo ? _pyInfo->_pyImageFrame : 1);
}

MovieClip* PyScene::clipAt(Spot spot) const {
    return spot == Close ? _closeBtn.get() : getMovieClip(_page, kClipNames[static_cast<int>(spot)]);
}

void PyScene::focusOn(Spot spot) {
    // A spot that the page does not have leaves the focus and _spot unchanged.
    MovieClip* clip = clipAt(spot);
    if (!clip)
        return;
    // The old clip is dimmed before the new one is lit. When both are the same, as on a repeated
    // call, the clip would end up dark in the other order.
    light(clipAt(std::exchange(_spot, spot)), 1);
    light(clip, 2);
    FocusUtil::setFocus(clip);
}

void PyScene::keyUpHandle(const KeyEvent& e) {
    BaseScene::keyUpHandle(e);
    // The base handler may have ended the scene, and until the layout has loaded there is no page
    // to move on.
    if (hasEnded() || !_page || e.keyCode == Key::Menu)
        return;
    if (e.keyCode == Key::Ok) {
        activate();
        return;
    }
    if (const auto spot = isWholeSyllable() ? moveFocus(kWholeSyllableMoves, _spot, e.keyCode)
                                            : moveFocus(kLetterMoves, _spot, e.keyCode))
        focusOn(*spot);
    SoundPlayer::playSelect();
}

void PyScene::onLongKeyHandle(const KeyEvent& e) {
    if (e.keyCode != Key::Right || _spot != Picture || !clipAt(Picture))
        return;
    showPicture(clipAt(Picture)->currentFrame() == kPlainPicture ? kImaginedPicture : kPlainPicture);
    // Focuses the same spot again, because the frame just shown needs its ring lit too.
    focusOn(Picture);
    SoundPlayer::playSelect();
}

void PyScene::activate() {
    // A letter's description is played without the select sound. The content of a whole syllable
    // goes on to the switch and opens the video instead.
    if (_spot == Content && !isWholeSyllable()) {
        playDescription();
        return;
    }
    if (_spot == Rhyme) {
        openRhyme();
        return;
    }
    // Stops the sound before the switch, since showNext() speaks the next pinyin and a later stop
    // would cut it off. Help lets the sound run on.
    if (_spot != Help)
        SoundPlayer::stop();
    switch (_spot) {
    case Close: endScene(); break;
    case Write: make<PyWriteScene>(_curPy)->startScene(); break;
    case Study: make<PyExtraScene>(_curPy)->startScene(); break;
    case Next: showNext(); break;
    case Help: make<PyVideoExplainScene>()->startScene(); break;
    // Reached from the picture and from the content of a whole syllable.
    default: openVideo(); break;
    }
    SoundPlayer::playSelect();
}

void PyScene::showNext() {
    // Wraps after the last entry: index 2 of three goes to 0. takePinyin() then skips any empty
    // entries from there.
    _index = (_index + 1) % _pyArray.size();
    takePinyin();
    drawPage();
}

void PyScene::openVideo() {
    // The callback puts the plain picture back, in case the imagined one was showing.
    make<PyVideoScene>(_curPy)->startScene({this, [this] { showPicture(kPlainPicture); }});
}

void PyScene::openRhyme() {
    const auto title = HzModel::getPyTyInfo(_curPy);
    const auto rhyme =
        title ? MediaModel::getInstance().getMediaInfoByName(title->ty, kRhymeFolder) : nullptr;
    // Covers a pinyin without a title as well as a title without a video. The page and its sound
    // stay as they are.
    if (!rhyme) {
        Global::alert("此拼音暂无童谣");
        return;
    }
    const QList<Ref<MediaInfo>> playlist{rhyme};
    const auto player =
        isWholeSyllable() ? make<VideoScene>(playlist, 0, _curPy) : make<PyTyVideoScene>(playlist, 0, _curPy);
    player->startScene({this, [this] { focusOn(Rhyme); }});
    SoundPlayer::playSelect();
}

void PyScene::playPinyin() const {
    if (!_pyInfo)
        SoundPlayer::playPySound("zd" + QString::number(PyTables::ZTRDTable.indexOf(_curPy) + 1));
    else if (_pyInfo->_py == "o")
        SoundPlayer::playPySound(speaksPureO() ? "ym2" : "ym2_2");
    else
        SoundPlayer::playPy(_pyInfo->_pySound);
}

void PyScene::playDescription() const {
    // Stays silent without data. For "o" the pronunciation mode chooses the recording, as in
    // playPinyin().
    if (_pyInfo)
        SoundPlayer::playPyDesc(_pyInfo->_py != "o" ? _pyInfo->_pySoundDesc : speaksPureO() ? "o_2" : "o_1");
}

void PyScene::unload() {
    SoundPlayer::stop();
    BaseScene::unload();
}
