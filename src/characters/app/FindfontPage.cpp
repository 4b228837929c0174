#include "characters/app/FindfontPage.h"

#include "characters/ui/dialog/FindHzDlg.h"
#include "dataserver/model/HzModel.h"
#include "frame/utils/SoundPlayer.h"
#include "frame/utils/Utils.h"

namespace {

constexpr int kBoardLeft = 128;
constexpr int kInitialsTop = 238;
constexpr int kFinalsTop = 390;
constexpr int kTonesTop = 608;
constexpr int kLinePitch = 67;
constexpr int kButtonGap = 4;

constexpr QSize kPinyinBox(234, 55);
constexpr int kPinyinTop = 24;
constexpr int kPinyinSize = 40;

constexpr int kStripTop = 90;
constexpr int kWindowTiles = 6;
constexpr int kTilePitch = 123;
constexpr int kArrowGap = 14;

constexpr double kHandScale = 0.8;
constexpr int kHandInset = 30;

void playBoardSound(const QString& prefix, const BoardButton& button) {
    SoundPlayer::playYinbiao(prefix + QString::number(button.number + 1).rightJustified(2, '0'));
}

} // namespace

void FindfontPage::load() {
    BaseScene::load();
    addUI(MovieClip::fromLibrary("Beijing"));
    _pinyinTF = createTextPy({}, kPinyinSize);
    _pinyinTF->setSize(kPinyinBox.width(), kPinyinBox.height());
    _pinyinTF->setCenteredVertically(true);
    addUI(_pinyinTF, CENTER, kPinyinTop);
    _strip = addNew<Container>();
    _leftArrow = addArrow(-1);
    _rightArrow = addArrow(1);
    showStrip(0);

    addButtons<ShengMuMc>(Row::shengmu, static_cast<int>(FinderRules::initials().size()), kInitialsTop);
    addButtons<YunMuMc>(Row::yunmu, static_cast<int>(FinderRules::finals().size()), kFinalsTop);
    addButtons<ShengDiaoMc>(Row::shengdiao, FinderRules::kTones, kTonesTop);
    _hand = MovieClip::fromLibrary("Hand");
    if (_hand)
        _hand->setScale(kHandScale);
    moveFocus({});
    Global::_data->readSyllables();
    SoundPlayer::playEffect("great");
}

template <class Button>
void FindfontPage::addButtons(Row row, int count, int top) {
    for (int index = 0; index < count; ++index) {
        const auto button = make<Button>(index);
        const int column = index % FinderRules::kColumns, line = index / FinderRules::kColumns;
        addUI(button, kBoardLeft + column * (button->_width + kButtonGap), top + line * kLinePitch);
        buttons(row) << button;
    }
}

Ref<MovieClip> FindfontPage::addArrow(int side) {
    auto arrow = MovieClip::fromLibrary("LeftD");
    if (arrow) {
        arrow->setScaleX(side);
        addUI(arrow, _width / 2.0 + side * (kWindowTiles * kTilePitch / 2.0 + kArrowGap), kStripTop);
    }
    return arrow;
}

void FindfontPage::keyHandle(const KeyEvent& e) {
    if (e.isUp()) {
        Utils::removeTishi();
        switch (e.keyCode) {
        case Key::Ok: activate(); break;
        case Key::Back: endScene(); break;
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
            moveFocus(
                FinderRules::move(_place, e.keyCode, static_cast<int>(_characters.size()), _firstShown));
            SoundPlayer::playSelect();
            break;
        default: break;
        }
    }
    BaseScene::keyHandle(e);
}

void FindfontPage::moveFocus(FinderRules::Place place) {
    current()->setPointedAt(false);
    _place = place;
    BoardButton* button = current();
    markChosen(Row::hanzi, button);
    if (_hand)
        _hand->removeFromParent();
    if (place.row == Row::hanzi)
        return showStrip(std::clamp(_firstShown, place.index - kWindowTiles + 1, place.index));
    button->setPointedAt(true);
    button->addUI(_hand, button->_width - kHandInset, kHandInset);
    addChild(button);
}

void FindfontPage::activate() {
    switch (_place.row) {
    case Row::shengmu: chooseInitial(*current()); break;
    case Row::yunmu: chooseFinal(*current()); break;
    case Row::shengdiao: chooseTone(*current()); break;
    case Row::hanzi: make<FindHzDlg>(_characters, _place.index, _noTonePy)->popUpScene(this); break;
    }
}

void FindfontPage::chooseInitial(BoardButton& button) {
    const bool chosen = !button.focus();
    markChosen(Row::shengmu, chosen ? &button : nullptr);
    markChosen(Row::yunmu, nullptr);
    clearTone();
    _sToneStr = chosen ? FinderRules::initials()[button.number] : QString();
    _yToneStr.clear();
    if (chosen)
        playBoardSound("MC-PY-SM", button);
    resetSTone();
    update();
}

void FindfontPage::chooseFinal(BoardButton& button) {
    if (!button.optional())
        return SoundPlayer::playEffect("error");
    if (button.focus())
        return;
    markChosen(Row::yunmu, &button);
    clearTone();
    _yToneStr = FinderRules::finals()[button.number];
    playBoardSound("MC-PY-YM", button);
    resetSTone2();
    update();
}

void FindfontPage::chooseTone(BoardButton& button) {
    if (!button.optional() || _yToneStr.isEmpty())
        return SoundPlayer::playEffect("error");
    if (button.focus())
        return;
    markChosen(Row::shengdiao, &button);
    _tone = button.number + 1;
    update();
}

void FindfontPage::markChosen(Row row, const BoardButton* chosen) {
    for (const auto& button : buttons(row))
        button->setFocus(button == chosen);
}

void FindfontPage::clearTone() {
    _tone = 0;
    markChosen(Row::shengdiao, nullptr);
    for (const auto& button : buttons(Row::shengdiao))
        button->setOptional(true);
}

void FindfontPage::resetSTone() {
    const QStringList syllables = Global::_data->getpyGroupByPy(_sToneStr);
    for (const auto& button : buttons(Row::yunmu))
        button->setOptional(
            _sToneStr.isEmpty() ||
            FinderRules::combines(_sToneStr, FinderRules::finals()[button->number], syllables));
}

void FindfontPage::resetSTone2() {
    const QStringList syllables = Global::_data->getpyGroupByPy(FinderRules::numbered(_sToneStr, _yToneStr));
    for (const auto& button : buttons(Row::shengdiao))
        button->setOptional(
            syllables.contains(FinderRules::numbered(_sToneStr, _yToneStr, button->number + 1)));
}

void FindfontPage::update() {
    _noTonePy = FinderRules::numbered(_sToneStr, _yToneStr, _tone);
    const QString marked = Global::_data->getPinyinByPy(_noTonePy);
    const QString shown = marked.isEmpty() ? FinderRules::written(_sToneStr, _yToneStr) : marked;
    _pinyinTF->setText(shown);

    // Without a tone the text finds the characters of the neutral tone.
    const bool searchable = _tone > 0 ? !marked.isEmpty() : !shown.isEmpty();
    _characters = searchable ? Global::_data->getHzByPinyin(shown) : QStringList();
    Buttons& tiles = buttons(Row::hanzi);
    tiles.clear();
    for (const QString& hz : std::as_const(_characters))
        tiles << make<HanziMc>(static_cast<int>(tiles.size()), hz, HzModel::getHzInfo(hz) != nullptr);
    showStrip(0);
    if (!tiles.isEmpty())
        SoundPlayer::playZi(_noTonePy);
}

void FindfontPage::showStrip(int first) {
    _firstShown = first;
    const Buttons shown = buttons(Row::hanzi).mid(first, kWindowTiles);
    _strip->removeChildren();
    double x = (_width - static_cast<int>(shown.size()) * kTilePitch) / 2.0;
    for (const auto& tile : shown) {
        tile->setPosition(x + (kTilePitch - tile->_width) / 2.0, kStripTop);
        _strip->addChild(tile);
        x += kTilePitch;
    }
    if (_leftArrow && _rightArrow) {
        _leftArrow->setVisible(first > 0);
        _rightArrow->setVisible(first + kWindowTiles < _characters.size());
    }
}
