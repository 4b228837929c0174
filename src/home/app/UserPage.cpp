/*
 * Asks the parental question, then runs four tabs out of one clip whose frame is the tab number
 * plus one. `enterTab` is the way into a tab: it stops the movies, marks the title and shows
 * either the settings or page 1 of the tab's own clip. While `handNum` is empty, Left and Right
 * change the tab; once it names an entry, the arrows walk through the settings instead. The two
 * movies are created when first shown and kept for later visits.
 */
#include "home/app/UserPage.h"

#include "dataserver/base/UserInfo.h"
#include "dataserver/utils/AppFile.h"
#include "frame/Installation.h"
#include "frame/com/velto/videoplay/VideoExtension.h"
#include "frame/qiko.h"
#include "frame/ui/dialog/ParentalControlDlg.h"
#include "frame/utils/BgSoundPlayer.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "home/app/TeachingDocScene.h"
#include "home/ui/dialog/LogoutDlg.h"
#include "home/ui/dialog/SpeakSetDlg.h"
#include "home/utils/ChannelUtil.h"
#include "media/ui/SwfSprite.h"

namespace {

// The layout's children, by tab and by settings entry.
constexpr const char* kPageClips[] = {"", "fontIntro", "mallInfo", "torvaIntro"};
// Indexed by `Entry`, so the order must match the enum: `Documents` is 2 and gives `teaching_btn`.
constexpr const char* kEntries[] = {"userExit", "bg_music_btn", "teaching_btn", "teach_set_btn"};

constexpr int kVersionPage = 1, kMethodMoviePage = 2;
constexpr int kMakerMoviePage = 1, kFirstVideoPage = 3, kSecondVideoPage = 4;
constexpr double kPointerRise = 45;

void playVideo(const QString& fileName, const QString& address) {
    // A copy in the local folder is preferred; the address is used only when there is none.
    const QString local = AppFile::getSwfPath() + fileName;
    VideoExtension::getInstance().PlayVideo(Files::exists(local) ? local : address);
}

} // namespace

void UserPage::load() {
    BaseScene::load();
    // The layout is loaded only after the question is passed, so a refusal shows nothing of the
    // page.
    make<ParentalControlDlg>(1)->popUpScene(
        this, {this, [this](const QVariant& passed) {
                   if (passed.toBool())
                       loadSwf("data/swf_ui/user_pc.swf", {this, &UserPage::onLayout});
                   else
                       endScene();
               }});
}

void UserPage::onLayout(MovieClip* layout) {
    addUI(layout);
    showBtn(false, false, true);
    _pointer = MovieClip::fromLibrary("Hand");
    if (_pointer)
        _pointer->setScale(FocusUtil::DEFAULT_SCALE);
    addChild(_pointer);
    // The constructor has already turned its frame into a tab, so frame 3 arrives here as 2,
    // `MALL`.
    enterTab(currentNum);
}

void UserPage::enterTab(int index) {
    stopMovies();
    // Stepping past either end gives -1 or 4, which must be brought back into range because
    // `currentNum` indexes `kPageClips`.
    currentNum = IndexUtil::getIndexLoop(USERSET, index, TORVA);
    _showTVChannelCount = 0;
    // Tab 0 has the title `user1`. The chosen title is added to its own parent again, which puts
    // it in front of its neighbours.
    for (int tab = USERSET; tab <= TORVA; ++tab) {
        const QString name = QString("userBar.user%1").arg(tab + 1);
        if (MovieClip* title = setMovieClipFrame(mainMovieClip(), name, tab == currentNum ? 2 : 1);
            title && tab == currentNum)
            title->parent()->addChild(title);
    }
    // The tab's frame comes first, because the calls below look up clips inside it.
    mainMovieClip()->gotoAndStop(currentNum + 1);
    showPointer(std::nullopt);
    if (currentNum == USERSET)
        showSettings();
    else
        showPage(1);
}

void UserPage::keyHandle(const KeyEvent& e) {
    BaseScene::keyHandle(e);
    // The base class sees the key first and may end the scene, hence the test after it.
    if (hasEnded() || !e.isUp() || e.keyCode == Key::Menu)
        return;
    if (e.keyCode == Key::Back) {
        endScene();
        return;
    }
    SoundPlayer::playSelect();
    if (!mainMovieClip())
        return;
    if (!handNum && (e.keyCode == Key::Left || e.keyCode == Key::Right))
        enterTab(currentNum + (e.keyCode == Key::Left ? -1 : 1));
    else if (currentNum == USERSET)
        settingsKey(e.keyCode);
    else
        pagesKey(e.keyCode);
}

void UserPage::showSettings() const {
    const UserInfo& user = *Global::_userInfo;
    setTextField(mainMovieClip(), "eduNameTxt", user._eduname);
    setTextField(mainMovieClip(), "org_code_tf",
                 "机构代码：" + (user._orgCode.isEmpty() ? "-" : user._orgCode));
    setMovieClipFrame(mainMovieClip(), kEntries[Music], BgSoundPlayer::isSwitchedOn() ? 2 : 1);
}

void UserPage::showPointer(std::optional<int> entry) {
    handNum = entry;
    setMovieClipFrame(mainMovieClip(), "sideHint", entry ? 2 : 1);
    // An empty `entry` equals no number, so every face then goes back to frame 1.
    for (int each = Logout; each <= Pronunciation; ++each)
        setMovieClipFrame(mainMovieClip(), kEntries[each] + QString(".face"), each == entry ? 2 : 1);
    if (!_pointer)
        return;
    const MovieClip* target = entry ? getMovieClip(mainMovieClip(), kEntries[*entry]) : nullptr;
    _pointer->setVisible(target != nullptr);
    if (target) {
        // Right edges are aligned, and the pointer's top sits 45 above the target's bottom. A
        // target at (100, 200) of 300 by 80 with a pointer 50 wide gives (350, 235).
        _pointer->setPosition(target->x() + target->width() - _pointer->width(),
                              target->y() + target->height() - kPointerRise);
    }
}

// The first key only brings up the pointer, even if it is OK. Left and Right do not get here
// before that, as `keyHandle` uses them for the tabs. Up on `Logout` gives the keys back to the
// tabs, while Left there asks for -1 and goes round.
void UserPage::settingsKey(Key key) {
    if (!handNum)
        showPointer(Logout);
    else if (key == Key::Ok)
        runEntry();
    else if (key == Key::Up && handNum == Logout)
        showPointer(std::nullopt);
    else
        showPointer(IndexUtil::getIndexLoop(Logout, *handNum + (key == Key::Left || key == Key::Up ? -1 : 1),
                                            Pronunciation));
}

void UserPage::runEntry() {
    // `handNum` must be set; `settingsKey` calls this only after testing it.
    switch (*handNum) {
    case Logout: make<LogoutDlg>()->popUpScene(this, {this, &UserPage::onLogoutAnswered}); break;
    case Music:
        BgSoundPlayer::setSwitchedOn(!BgSoundPlayer::isSwitchedOn());
        // The user's flag has the opposite sense, so it is derived from the player's state after
        // the switch.
        Global::_userInfo->_bgMusicOff = !BgSoundPlayer::isSwitchedOn();
        showSettings();
        break;
    case Documents: make<TeachingDocScene>()->startScene(); break;
    case Pronunciation: make<SpeakSetDlg>()->popUpScene(this); break;
    default: break;
    }
}

void UserPage::onLogoutAnswered(const QVariant& confirmed) {
    // The event goes out only if the scene really ended.
    if (confirmed.toBool() && endScene())
        qiko::_this->dispatchEvent(CustomEvent(CustomEvent::LOGOUT_USER));
}

MovieClip* UserPage::pageClip() const {
    return getMovieClip(mainMovieClip(), kPageClips[currentNum]);
}

void UserPage::pagesKey(Key key) {
    if (key == Key::Ok)
        pressOnPage();
    else
        showPage(fontIntroNum + (key == Key::Up ? -1 : 1));
}

void UserPage::showPage(int page) {
    MovieClip* pages = pageClip();
    if (!pages)
        return;
    stopMovies();
    // Pages count from 1, as frames do: in a clip of 4 frames, page 5 becomes 1 and page 0 becomes
    // 4.
    fontIntroNum = IndexUtil::getIndexLoop(1, page, pages->totalFrames());
    pages->gotoAndStop(fontIntroNum);
    setTextField(pages, "version", "v" + Global::appVersionLabel());
    // `movieOfPage` depends on `fontIntroNum`, so it is asked after the page is set.
    if (Ref<SwfSprite>* movie = movieOfPage())
        showMovie(*movie);
}

void UserPage::pressOnPage() {
    // The address tells which page is shown; the second test tells whether its movie has been
    // created.
    if (movieOfPage() == &_krySwf && _krySwf) {
        _krySwf->swfFull();
    } else if (currentNum == WORDS && fontIntroNum == kVersionPage) {
        // The count rises before the comparison, so with `channelPresses` at 5 the sixth press
        // shows the channel. Leaving the tab resets the count, turning a page does not.
        if (++_showTVChannelCount > Installation::current().channelPresses) {
            _showTVChannelCount = 0;
            Global::alert(ChannelUtil::channelId + ", " + ChannelUtil::channelName);
        }
    } else if (currentNum == TORVA && Global::isAndroid()) {
        if (fontIntroNum == kFirstVideoPage)
            playVideo("vq2.mp4", Global::VQ_VIDEO2_MP4_URL());
        else if (fontIntroNum == kSecondVideoPage)
            playVideo("vq3.mp4", Global::VQ_VIDEO3_MP4_URL());
    }
}

// Returns the member that holds the movie, not the movie itself, so that `showMovie` can fill an
// empty one and callers can compare addresses.
Ref<SwfSprite>* UserPage::movieOfPage() {
    if (currentNum == WORDS && fontIntroNum == kMethodMoviePage)
        return &_krySwf;
    return currentNum == TORVA && fontIntroNum == kMakerMoviePage ? &_partnerSwf : nullptr;
}

void UserPage::showMovie(Ref<SwfSprite>& movie) {
    MovieClip* host = getMovieClip(pageClip(), "mc");
    if (!host)
        return;
    // There are three cases: a missing movie is created and loaded, a loaded one plays on, and one
    // still loading is left to its callback.
    if (!movie) {
        movie = make<SwfSprite>(qRound(host->width()), qRound(host->height()), true);
        // A movie begins by itself when it has loaded, and its page may have been left by then.
        movie->_loadComplete = {this, [this, slot = &movie] {
                                    if (movieOfPage() != slot)
                                        (*slot)->stop();
                                }};
        movie->setName(&movie == &_krySwf ? "kryswf" : "partnerswf");
        if (&movie == &_krySwf)
            movie->load(Global::KRY_VIDEO_URL(), movie->_loadComplete, true);
        else
            movie->loadSwf("data/swf_ui/vq1.swf");
    } else if (movie->_bLoadOk) {
        movie->play();
    }
    // While `_fullFlg` is set, the movie is not pulled back into the page.
    if (!movie->_fullFlg)
        host->addChild(movie);
}

void UserPage::stopMovies() const {
    for (SwfSprite* movie : {_krySwf.get(), _partnerSwf.get()}) {
        // Null until the movie's page has been shown for the first time.
        if (movie)
            movie->stop();
    }
}

void UserPage::pause() {
    stopMovies();
}

void UserPage::resume() {
    // Showing the same page again restarts its movie if that has loaded.
    showPage(fontIntroNum);
}

void UserPage::unload() {
    for (SwfSprite* movie : {_krySwf.get(), _partnerSwf.get()}) {
        if (movie)
            movie->unload();
    }
    BaseScene::unload();
    if (qiko::_activity)
        resumeBgSound();
}
