/*
 * A movie comes either from the cached file, through loadSwf and onRead, or from a download held
 * in memory, through onDownloaded. Both ways meet in arrive, which swaps the movie in and reports
 * true, or in fail, which leaves a message and reports false. While the movie plays, watch looks
 * at it every frame and stops it on the last one, so it does not loop. The running state of _watch
 * is also what play and stop go by to tell whether there is anything to do.
 */
#include "media/ui/SwfSprite.h"

#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/Ceilings.h"
#include "frame/qiko.h"
#include "frame/utils/BgSoundPlayer.h"
#include "media/ui/dialog/SwfFullDlg.h"
#include "platform/sound/Sound.h"

SwfSprite::SwfSprite(int w, int h, bool mask) : BaseUI(w, h) {
    if (!mask || refuses())
        return;
    _box = addNew<Container>();
    _box->drawing().fillRect(QRect(0, 0, w, h), 0);
}

bool SwfSprite::load(const QString& url, Callback<void(bool)> loadComplete, bool bNoCreateFile) {
    if (refuses())
        return false;
    _bLoadOk = false;
    _bNoCreateFile = bNoCreateFile;
    _loadComplete = std::move(loadComplete);
    _cachePath = AppFile::inRoot("swf", url.section('/', -1));
    _download = nullptr;
    // With its owner gone, the callback of an earlier file read cannot deliver an old movie into
    // this load.
    _reader = nullptr;
    showLoadingPicture();
    showHint("正在加载0%");

    if (!bNoCreateFile && Files::exists(_cachePath)) {
        loadSwf(_cachePath);
        return true;
    }
    // Always into memory: nothing reaches the cache before its digest has been checked.
    _download = make<DLFile>(DLFile::StatusCallback{this, &SwfSprite::onDownloaded}, true);
    // Multiplying first keeps the integer division useful: 512 of 2048 bytes give 51200 / 2048 =
    // 25. Without a known total the hint stays at 0%.
    _download->_progressFun = {this, [this](qint64 loaded, qint64 total) {
                                   showHint(QString("正在加载%1%").arg(total > 0 ? loaded * 100 / total : 0));
                               }};
    _download->load(url, {}, Ceilings::kMovie);
    return true;
}

void SwfSprite::onDownloaded(DLFile::Status status) {
    // The member is emptied first, so a load begun from within the callback can store its own
    // download there. The local reference keeps the bytes alive until the end.
    const Ref<DLFile> download = std::exchange(_download, nullptr);
    const auto movie = status == DLFile::SUCCESS ? MovieClip::fromBytes(download->_rangeStream) : nullptr;
    if (!movie) {
        fail();
        return;
    }
    // A cache that cannot be written costs the next time a download, and no more.
    if (!_bNoCreateFile && !_cachePath.isEmpty())
        Files::write(_cachePath, download->_rangeStream);
    arrive(movie);
}

void SwfSprite::loadSwf(const QString& swf) {
    if (refuses() || !Files::exists(swf)) {
        _loadComplete(false);
        return;
    }
    _reader = make<Object>();
    MovieClip::load(swf, {_reader.get(), [this, swf](const Ref<MovieClip>& movie) { onRead(movie, swf); }});
}

// The path tells a cached copy from a caller's own file: only the former is deleted, and the next
// load then downloads it again.
void SwfSprite::onRead(const Ref<MovieClip>& movie, const QString& path) {
    if (movie) {
        arrive(movie);
        return;
    }
    // Nothing else would ever replace a damaged copy.
    if (path == _cachePath)
        Files::remove(path);
    fail();
}

void SwfSprite::arrive(const Ref<MovieClip>& movie) {
    // Must come before the swap: with the old watch still running, play would return without
    // starting the new movie.
    stop();
    removeChild(std::exchange(_swfMC, movie));
    // Each axis is scaled on its own, so the movie fills the view: a 400x300 canvas in an 800x300
    // view is scaled 2 by 1.
    movie->setScale(_width / movie->canvas().width(), _height / movie->canvas().height());
    addChild(movie);
    removeChild(std::exchange(_loadingPic, nullptr));
    removeChild(_hint);
    // A download can end behind another application. The owner plays the movie at the activation.
    if (qiko::_activity)
        play();
    else
        movie->stop();
    if (_box)
        setClip(_box->bounds());
    _bLoadOk = true;
    // Comes last, so that the callback finds the movie in place and the flag set.
    _loadComplete(true);
}

void SwfSprite::fail() {
    removeChild(std::exchange(_loadingPic, nullptr));
    showHint("视频加载失败");
    _loadComplete(false);
}

void SwfSprite::showLoadingPicture() {
    removeChild(std::exchange(_loadingPic, MovieClip::fromLibrary("LoadingPic")));
    if (TextField* caption = getTextField(_loadingPic, "txt"))
        caption->setVisible(false);
    addUI(_loadingPic, CENTER, CENTER);
}

void SwfSprite::showHint(const QString& text) {
    // arrive takes the field off the view but keeps it, so later hints reuse it.
    if (!_hint) {
        const int textSize = _height / 12;
        _hint = createTextHz(text, textSize, 0xFFFFFF);
        _hint->setSize(_width, 2 * _hint->textHeight());
    }
    _hint->setText(text);
    addUI(_hint, 0, _height - _hint->height());
}

void SwfSprite::play() {
    if (!_swfMC || _watch.running())
        return;
    _watch.everyFrame({this, &SwfSprite::watch});
    Global::keepAwake(true);
    BgSoundPlayer::pause();
    // On its last frame the movie would be stopped again by the next watch, so it goes back to the
    // first.
    if (_swfMC->currentFrame() == _swfMC->totalFrames())
        _swfMC->gotoAndStop(1);
    _swfMC->play();
}

void SwfSprite::watch() {
    if (_swfMC->currentFrame() == _swfMC->totalFrames())
        stop();
}

void SwfSprite::stop() {
    // Keeps a repeated call from starting the background music again.
    if (!_watch.running())
        return;
    _watch.stop();
    _swfMC->stop();
    if (qiko::_activity)
        BgSoundPlayer::replay();
}

bool SwfSprite::swfFull() {
    if (_fullDialog) {
        _fullDialog->endScene();
    } else if (!std::exchange(_fullFlg, true)) {
        const auto dialog = make<SwfFullDlg>(this);
        _fullDialog = dialog;
        dialog->startScene({this, [this] {
                                _fullDialog = {};
                                _fullFlg = false;
                            }});
    }
    return true;
}

void SwfSprite::unload() {
    if (refuses())
        return;
    Mixer::stopAll();
    // Needs _swfMC, which is released below.
    stop();
    removeChildren();
    _swfMC = _loadingPic = nullptr;
    _hint = nullptr;
    _cachePath.clear();
    _download = nullptr;
    _reader = nullptr;
    _loadComplete = nullptr;
    _bLoadOk = false;
}
