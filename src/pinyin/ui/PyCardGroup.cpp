/*
 * Shows a row of cards, one for each pinyin entry, and slides it to bring the current card to the
 * middle. OK plays the blending sound and then the word, and turns the card over to its picture;
 * OK again turns it back. The steps are chained by callbacks: playSounds(), playWord(), flip(),
 * swapFace(). _pyDatas, _cards and _markers run in parallel and share _menuIndex. A single
 * _picture serves all cards, and whether it has a parent tells which way a flip goes.
 */
#include "pinyin/ui/PyCardGroup.h"

#include "dataserver/utils/ChineseText.h"
#include "frame/ui/Global.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "platform/display/Display.h"
#include "platform/display/Tween.h"

namespace {

constexpr int kMarkerY = 60;
constexpr int kCardY = 300;
constexpr double kCurrentScale = 1.6;
constexpr double kOtherScale = 1.4;
constexpr double kWaveScale = 1.8;
constexpr QPoint kWaveInset(16, 10);
constexpr QSize kPictureSize(375, 210);
constexpr int kPictureCorner = 32;
constexpr double kSlideSeconds = 0.3;
constexpr double kHalfFlipSeconds = 0.4;

constexpr auto kInitialColor = "24AAE1";
constexpr auto kFinalColor = "EF4A35";
constexpr auto kUnitColor = "2AB673";

QString colored(const QString& text, const char* color) {
    return QString("<font color='#%1'>%2</font>").arg(color, text.toHtmlEscaped());
}

void setMarkup(const MovieClip* card, const QString& name, const QString& markup) {
    if (TextField* field = BaseUI::getTextField(card, name))
        field->setMarkup(markup);
}

} // namespace

// Gives the steps of blending, such as b=a=ba, or g=u=a=gua with a second final. For the last step
// the first occurrence of _sm is taken out of _py, so that the initial and the rest get their own
// colours.
QString PyCardGroup::spellingOf(const PyExtraInfo& info) {
    if (info.isOneUnit())
        return colored(info._py, kUnitColor);
    const QString initial = colored(info._sm, kInitialColor);
    QStringList steps{initial, colored(info._ym1, kFinalColor)};
    if (!info._ym2.isEmpty())
        steps << colored(info._ym2, kFinalColor);
    steps << initial + colored(replaceFirst(info._py, info._sm, ""), kFinalColor);
    return steps.join('=');
}

void PyCardGroup::load(QList<PyExtraInfo> pyDatas) {
    // The sounds and the flip of a card that goes must not turn one of the new cards.
    dropCallbacks();
    removeChildren();
    _markers.clear();
    _cards.clear();
    _menuIndex = 0;
    _isPlaying = _isFliping = false;
    _pictureAhead = nullptr;
    _pyDatas = std::move(pyDatas);
    // Entries without a pinyin get neither marker nor card, and dropping them here keeps the lists
    // parallel.
    _pyDatas.removeIf([](const PyExtraInfo& info) { return info._py.isEmpty(); });

    addMarkers();
    addCards();
    _picture = make<ImageSprite>(kPictureSize.width(), kPictureSize.height(), nullptr, kPictureCorner, 1);
    drawFocus();
}

void PyCardGroup::addMarkers() {
    for (const PyExtraInfo& info : _pyDatas) {
        const auto marker = MovieClip::fromLibrary("ToneMenu");
        if (!marker)
            return;
        setMovieClipFrame(marker, "tone", info._tone);
        // Places are counted from the middle: four markers get -1.5, -0.5, 0.5 and 1.5.
        const double place = std::ssize(_markers) - (_pyDatas.size() - 1) / 2.0;
        addUI(marker, _width / 2.0 + place * (marker->width() + MENU_SPACE), kMarkerY);
        _markers.push_back(marker);
    }
}

void PyCardGroup::addCards() {
    _box = addNew<Container>();
    for (const PyExtraInfo& info : _pyDatas) {
        const auto card = MovieClip::fromLibrary("PyCard");
        if (!card)
            return;
        setMarkup(card, "py", spellingOf(info));
        setMarkup(card, "hz", info.getCiHtml());
        card->setScale(kCurrentScale);
        _cardWidth = card->width();
        // Cards are placed by their centres: at a width of 400 and a space of 20 they stand at
        // 200, 620 and 1040.
        card->setX(_cardWidth / 2 + std::ssize(_cards) * (_cardWidth + ITEM_SPACE));
        _box->addChild(card);
        _cards.push_back(card);
    }
    _box->setPosition((Global::WIDTH - _cardWidth) / 2, kCardY);
}

void PyCardGroup::unload() {
    Tween::remove(_box);
}

void PyCardGroup::dispose() {
    unload();
    // Pending callbacks read the cards and entries, so they go before these are cleared.
    dropCallbacks();
    _archive.close();
    _pyDatas.clear();
    _cards.clear();
}

void PyCardGroup::setFocus(bool focus) {
    _focus = focus;
    drawFocus();
}

std::optional<PyExtraInfo> PyCardGroup::getCurPyInfo() const {
    return _cards.empty() ? std::nullopt : std::optional(_pyDatas[_menuIndex]);
}

double PyCardGroup::scaleOf(const Element* card) const {
    return card == _cards[_menuIndex] ? kCurrentScale : kOtherScale;
}

void PyCardGroup::drawFocus() {
    for (int i = 0; i < std::ssize(_markers); ++i)
        _markers[i]->gotoAndStop(_focus && i == _menuIndex ? 2 : 1);
    for (MovieClip* card : _cards) {
        card->setScale(scaleOf(card));
        setMovieClipFrame(card, "ring", _focus && card == _cards[_menuIndex] ? 2 : 1);
    }
    // On a screen 1280 wide, with cards of 400 and a space of 20, index 1 puts the box at 20, and
    // its card, at 620 within the box, in the middle at 640. Without the focus the row stays where
    // it is.
    if (_focus && !_cards.empty())
        Tween::to(_box, kSlideSeconds,
                  {.x = (Global::WIDTH - _cardWidth) / 2 - _menuIndex * (_cardWidth + ITEM_SPACE)});
}

void PyCardGroup::onKeyHandle(const KeyEvent& e) {
    // Tested before the empty list, so that the focus can be given up even without cards.
    if (e.keyCode == Key::Up || e.keyCode == Key::Back) {
        setFocus(false);
        SoundPlayer::playSelect();
    } else if (_cards.empty()) {
        return;
    } else if (e.keyCode == Key::Left || e.keyCode == Key::Right) {
        moveBy(e.keyCode == Key::Left ? -1 : 1);
    } else if (e.keyCode == Key::Ok) {
        activate();
    }
}

void PyCardGroup::moveBy(int step) {
    _menuIndex = IndexUtil::getIndexLoop(0, _menuIndex + step, static_cast<int>(_cards.size()) - 1);
    // A picture decoded for the card just left must not appear on the next one.
    _pictureAhead = nullptr;
    silence();
    drawFocus();
    if (_picture->parent())
        flip(_picture->parent());
    SoundPlayer::playSelect();
}

void PyCardGroup::silence() {
    // Stops the player only if sounds were begun here, and a second call finds nothing left to do.
    if (std::exchange(_isPlaying, false))
        SoundPlayer::stop();
    if (const auto wave = std::exchange(_wave, nullptr))
        wave->removeFromParent();
}

void PyCardGroup::activate() {
    if (SoundPlayer::isPlaying() || _isFliping)
        return;
    if (_picture->parent())
        flip(_picture->parent());
    else
        playSounds();
}

void PyCardGroup::playSounds() {
    const PyExtraInfo& info = _pyDatas[_menuIndex];
    MovieClip* card = _cards[_menuIndex];
    silence();
    _imageData = _archive.getImageData(info._ciImage);
    // Started before the sounds, which give the decoding time to finish until the card turns.
    decodeAhead();
    const Bytes blend = _archive.getSoundData(info.getPdSound());
    // Without the blending sound the word is skipped too and the card turns at once.
    if (!blend) {
        flip(card);
        return;
    }
    _isPlaying = true;
    _wave = MovieClip::fromLibrary("AudioWave");
    if (_wave) {
        _wave->setScale(kWaveScale);
        // The card's position is its centre, so this lands in the upper right corner, inset by 16
        // and 10.
        _wave->setPosition(card->x() + card->width() / 2 - _wave->width() - kWaveInset.x(),
                           card->y() - card->height() / 2 + kWaveInset.y());
        _box->addChild(_wave);
    }
    SoundPlayer::playSoundByteArray(*blend, {this, &PyCardGroup::playWord});
}

void PyCardGroup::decodeAhead() {
    _pictureAhead = nullptr;
    if (!_imageData)
        return;
    const Matrix shown = _box->displayMatrix();
    // hypot(a, b) is the horizontal scale of the box on the display, even when it is rotated. At 1
    // the picture is decoded at 600 by 336.
    const double scale = kCurrentScale * std::hypot(shown.a, shown.b);
    const int index = _menuIndex;
    Bitmap::decode(*_imageData, (QSizeF(kPictureSize) * scale).toSize(),
                   {this, [this, index](const Ref<Bitmap>& picture) {
                        // Decoding may end after the cursor has moved on; that result is dropped.
                        if (index != _menuIndex)
                            return;
                        _pictureAhead = picture;
                        if (picture)
                            scaleAhead(*_cards[index], picture);
                    }});
}

void PyCardGroup::scaleAhead(Container& card, const Ref<Bitmap>& picture) const {
    // In a hidden stand-in for the card's picture, where that will stand.
    const auto stand =
        make<ImageSprite>(kPictureSize.width(), kPictureSize.height(), nullptr, kPictureCorner, 1);
    stand->show(picture);
    stand->setPosition(-kPictureSize.width() / 2.0, -kPictureSize.height() / 2.0);
    stand->setVisible(false);
    card.addChild(stand);
    Display::root().rasterizeAhead(*stand);
    card.removeChild(stand);
    picture->removeFromParent();
}

void PyCardGroup::playWord() {
    const Action turnOver{this, [this] {
                              _box->removeChild(std::exchange(_wave, nullptr));
                              flip(_cards[_menuIndex]);
                          }};
    if (const Bytes word = _archive.getSoundData(_pyDatas[_menuIndex]._ciSound))
        SoundPlayer::playSoundByteArray(*word, turnOver);
    else
        turnOver();
}

// Narrows the card to nothing, changes its face unseen and widens it again, 0.4 seconds each way.
// The callbacks hold the bare card pointer, so they have to be dropped before a card is released,
// as load() and dispose() do.
void PyCardGroup::flip(Container* card) {
    _isFliping = true;
    const Action finish{this, [this, card] {
                            _isFliping = false;
                            // The focus may have moved on meanwhile.
                            card->setScale(scaleOf(card));
                        }};
    const Action turnBack{this, [this, card, finish] {
                              swapFace(*card);
                              Tween::to(card, kHalfFlipSeconds, {.scaleX = scaleOf(card)}, finish,
                                        Ease::Overshoot);
                          }};
    Tween::to(card, kHalfFlipSeconds, {.scaleX = 0}, turnBack);
}

void PyCardGroup::swapFace(Container& card) {
    if (_picture->parent()) {
        _picture->removeFromParent();
        _picture->unload();
        return;
    }
    // A card that was left while it turned over comes back with its own face.
    if (_cards.empty() || &card != _cards[_menuIndex])
        return;
    // The bitmap decoded ahead is preferred; the raw data serves when decoding has failed or is
    // not done, and a fixed image when the entry has no data.
    if (_pictureAhead)
        _picture->show(std::exchange(_pictureAhead, nullptr));
    else if (_imageData)
        _picture->loadByteArray(*_imageData);
    else
        _picture->load("data/py_image/not_has_py_image.png");
    // Centres the picture on the card's origin.
    _picture->setPosition(-kPictureSize.width() / 2.0, -kPictureSize.height() / 2.0);
    card.addChild(_picture);
}
