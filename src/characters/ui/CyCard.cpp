/*
 * A card with a word on its front and a picture on its back. It turns by squeezing the face to no
 * width, swapping the sides and widening it again. Reading the word aloud plays its sounds one
 * after another and then turns the card. The picture is fetched only when the card gets the focus.
 * One flag tells which side shows, and another refuses a new turn while one is running.
 */
#include "characters/ui/CyCard.h"

#include "dataserver/model/CyLabModel.h"
#include "dataserver/utils/AppFile.h"
#include "frame/utils/FilterUtil.h"
#include "frame/utils/PySoundPlayer.h"
#include "frame/utils/SoundPlayer.h"
#include "media/ui/ImageSprite.h"
#include "media/ui/SentenceView.h"
#include "pinyin/utils/PyExtraDataUtil.h"
#include "platform/core/Clock.h"
#include "platform/display/Display.h"
#include "platform/display/Tween.h"

namespace {

// A full turn takes two of these, 0.8 seconds.
constexpr double kHalfTurnSeconds = 0.4;
/// After the frame of the key that starts the reading, which opens the sounds.
constexpr int kPictureAheadMilliseconds = 100;
constexpr int kCorner = 56;
constexpr double kSideMargin = 24;
constexpr auto kFallbackPicture = "data/py_image/not_has_py_image.png";

/// The name of the picture whose tag has the word nearest its beginning; empty when there is none.
QString taggedPicture(const QString& word) {
    constexpr qsizetype kFarthest = 100;
    const auto pictures = CyLabModel::getInstansce().getCyInfo(word);
    // Tags with the word at 3, at 0 and not at all score 3, 0 and 100, so the second picture wins.
    // Equal scores go to the earlier picture. When no tag has the word, all score 100 and the
    // first picture is taken.
    const auto best = std::ranges::min_element(pictures, {}, [&](const CyLabModel::Picture& picture) {
        const qsizetype position = picture.tag.indexOf(word);
        return position < 0 ? kFarthest : std::min(position, kFarthest);
    });
    return best == pictures.end() ? QString() : best->image;
}

} // namespace

CyCard::CyCard(int w, int h) : BaseUI(w, h), _face(addNew<Container>()) {
    setBackground(0xFFFFFF);

    // A picture that did not come is asked for again when the card next gets the focus.
    _picture = _face->addNew<ImageSprite>(
        w, h,
        ImageSprite::Completion{this, [this](const Bitmap* picture) { _pictureAsked = picture != nullptr; }},
        kCorner);
    // The contents lie around the face's origin, so that scaling the face narrows it towards the
    // middle of the card and not towards its left edge.
    _picture->setPosition(-w / 2.0, -h / 2.0);
    _picture->setVisible(false);

    _wave = MovieClip::fromLibrary("AudioWave");
    if (_wave) {
        _wave->setScale(2);
        _wave->setPosition(w / 2.0 - _wave->width() - 16, -h / 2.0 + 10);
        _face->addChild(_wave);
    }
    showWave(false);
}

void CyCard::onDraw() {
    // The shadow is the paper's alone, so that it need not be worked out again while the wave moves.
    const auto paper = make<Container>();
    paper->drawing().fillRoundRect(QRectF(-_width / 2.0, -_height / 2.0, _width, _height), kCorner,
                                   _backgroundColor, _backgroundAlpha);
    paper->setFilters({FilterUtil::getFilters()});
    // Index 0 puts the paper behind the word, the picture and the wave.
    _face->addChildAt(paper, 0);
}

void CyCard::load(const CyInfo& word) {
    _word = word;
    const auto view = make<SentenceView>(0, static_cast<int>(_height * 0.76), false);
    view->_pyArray = word.cyPys();
    view->load(word._cy);
    // Read back after the view has loaded; playCySound gets a sound for each of these when the
    // word has no recording of its own.
    _syllables = view->_pyArray;

    // A long word shrinks to the card.
    const double scale = std::min(1.0, (_width - 2 * kSideMargin) / std::max(view->_width, 1));
    view->setScale(scale);
    view->setPosition(-view->_width * scale / 2, (36 - view->_height / 2.0) * scale);
    // The new view takes the place of the old one and goes directly beneath the picture.
    _face->removeChild(std::exchange(_front, view));
    _face->addChildAt(view, _face->childIndex(_picture));
}

void CyCard::setFocus(bool focus) {
    if (focus)
        loadPicture();
}

// Returns true only when this call has started a request; a loaded picture or one already asked
// for is left alone.
bool CyCard::loadPicture() {
    if (!_word || _picture->isLoaded() || _pictureAsked)
        return false;
    // Set before the request, because its completion may clear the flag. Set afterwards, it would
    // hide a failure reported at once and block another try.
    _pictureAsked = true;
    setCardImage();
    return true;
}

bool CyCard::hasPicture() const {
    return _picture->isLoaded();
}

// The word's own picture comes first, then a tagged one that exists as a file. A name that has no
// such file is looked up in the extra data, and the fallback picture is used if that gives
// nothing.
void CyCard::setCardImage() {
    QString name = _word->cyExtraImage();
    if (name.isEmpty()) {
        name = taggedPicture(_word->_cy);
        const QString file = AppFile::inRoot("image", name + ".jpg");
        if (!name.isEmpty() && Files::exists(file)) {
            _picture->load(file);
            return;
        }
    }
    if (const Bytes bytes = PyExtraDataUtil::getInstansce().getImageData(name))
        _picture->loadByteArray(*bytes);
    else
        _picture->load(kFallbackPicture);
}

void CyCard::reset() {
    dropCallbacks();
    showWave(false);
    // The flag has to be cleared here, because flip does nothing while it is set.
    _isFliping = false;
    // The front may have been caught half turned, so it is only widened again; the back needs a
    // real turn.
    if (_isFore)
        open();
    else
        flip();
}

void CyCard::flip() {
    if (!std::exchange(_isFliping, true))
        Tween::to(_face, kHalfTurnSeconds, {.scaleX = 0}, {this, &CyCard::showOtherSide});
}

void CyCard::showOtherSide() {
    // Runs when the face has no width, so the swap itself is not seen.
    _isFore = !_isFore;
    _picture->setVisible(!_isFore);
    if (_front)
        _front->setVisible(_isFore);
    open();
}

void CyCard::open() {
    Tween::to(_face, kHalfTurnSeconds, {.scaleX = 1}, {this, [this] { _isFliping = false; }},
              Ease::Overshoot);
}

void CyCard::playCySound() {
    if (!_word)
        return;
    QByteArrayList sounds;
    if (const QString name = _word->cyExtraSound(); !name.isEmpty()) {
        // The recording is kept once fetched, so reading the word again does not fetch it again.
        if (!_recording)
            _recording = PyExtraDataUtil::getInstansce().getSoundData(name);
        sounds.append(_recording.value_or(QByteArray()));
    } else {
        for (const QString& syllable : _syllables)
            sounds.append(PySoundPlayer::getPlayer().getSoundData(syllable).value_or(QByteArray()));
    }
    // A syllable without a sound is skipped: of three with one missing, two are read. If nothing
    // is left, readAloud turns the card at once.
    sounds.removeAll(QByteArray());
    // The picture on the other side is scaled as it will show while the word is read, so that the turn
    // that follows only copies it.
    if (!sounds.isEmpty())
        Clock::after(kPictureAheadMilliseconds, {this, [this] {
                                                     if (_isFore && !_isFliping)
                                                         Display::root().rasterizeAhead(*_picture);
                                                 }});
    readAloud(sounds);
}

// Plays the first sound and hands the rest to itself when that one ends. Two sounds make three
// calls: the last finds the list empty, hides the wave and turns the card.
void CyCard::readAloud(QByteArrayList sounds) {
    showWave(!sounds.isEmpty());
    if (sounds.isEmpty()) {
        flip();
        return;
    }
    const QByteArray first = sounds.takeFirst();
    SoundPlayer::playSoundByteArray(first, {this, [this, sounds] { readAloud(sounds); }});
}

void CyCard::showWave(bool shown) {
    if (!_wave)
        return;
    _wave->setVisible(shown);
    if (shown)
        _wave->play();
    else
        _wave->stop();
}
