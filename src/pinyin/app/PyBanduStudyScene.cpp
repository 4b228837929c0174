/*
 * Looks up a syllable, splits it into parts and lays out a card for each, with a strip of
 * characters below. The split list is kept in _pyArray beside _cards, in the same order, so
 * _menuIndex serves both to highlight a card and to open PyScene on its part. Keys change
 * _menuType and _menuIndex, and drawFocus() then shows the result. On the top row, the focus
 * system tells the close button from the syllable.
 */
#include "pinyin/app/PyBanduStudyScene.h"

#include "dataserver/model/HzModel.h"
#include "dataserver/utils/ChineseText.h"
#include "frame/utils/FocusUtil.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "pinyin/app/PyScene.h"

namespace {

constexpr int kSyllableSize = 60;
constexpr QPoint kPartsOrigin(100, 160);

constexpr QRect kStrip(25, 570, Global::WIDTH - 50, 130);
constexpr int kStripCorner = 30;
constexpr QPoint kFirstTile(16, 10);
constexpr int kTileStep = 120;
constexpr int kTileCorner = 16;
constexpr int kTileTextSize = 88;
constexpr Rgb kOwnCharacterColor = 0x652D90;

} // namespace

PyBanduStudyScene::PyBanduStudyScene(QString py, QString hz) : _py(std::move(py)), _hz(std::move(hz)) {
    openPdSoundPlayer();
    // Null when there is no such recording; playBlend() then stays silent.
    _pyPdSound = getPdSoundData(_py);
}

// A whole syllable stays in one piece, with ü written as u: "y" and "ü" give "yu". Otherwise the
// last part is cut out of _ym: _sm "g", _ym "ua" and _ym1 "u", with _ym2 filled, give "g", "u",
// "a".
QStringList PyBanduStudyScene::partsOf(const PyExtraInfo& info) {
    if (info._type == PyExtraInfo::WholeSyllable)
        return {info._sm + replaceFirst(info._ym, "ü", "u")};
    // A syllable without an initial gets no empty card.
    QStringList parts = info._sm.isEmpty() ? QStringList() : QStringList{info._sm};
    if (info._ym2.isEmpty())
        return parts << info._ym;
    return parts << info._ym1 << replaceFirst(info._ym, info._ym1, "");
}

QStringList PyBanduStudyScene::charactersOf(const QString& py, const QString& hz) {
    QStringList characters{hz};
    for (const QString& other : Global::_data->getHzByPinyin(py)) {
        // Inserting at 1 keeps `hz` in front and puts a later taught character before an earlier
        // one. For A, then B untaught, C and D taught, the list grows from A, B to A, C, B and
        // ends as A, D, C, B.
        if (!other.isEmpty() && other != hz)
            characters.insert(Global::_userInfo->hzIsStudyed(other) ? 1 : characters.size(), other);
    }
    // The cut comes after the ordering, so untaught characters are the first to fall away.
    return characters.mid(0, ITEM_HZ_MAX);
}

void PyBanduStudyScene::load() {
    BaseScene::load();
    if (_py.isNull()) {
        Global::alert("暂无法学习此拼音");
        endScene();
        return;
    }
    loadSwf("data/swf_ui/py_bandu_scene.swf");
}

void PyBanduStudyScene::loadComplete(MovieClip* clip) {
    BaseScene::loadComplete(clip);
    _closeBtn = MovieClip::fromLibrary("PrvBtn");
    addUI(_closeBtn);
    addSyllable();
    // Without a breakdown the syllable and the close button still work, and the parts row stays
    // empty, which activate() checks for.
    if (const auto info = HzModel::getPyExtraByPy(_py)) {
        _pyArray = partsOf(*info);
        addParts();
        addCharacters();
    } else {
        Global::alert("获取数据失败");
    }
    drawFocus();
    playBlend();
}

void PyBanduStudyScene::addSyllable() {
    TextField* place = getTextField(mainMovieClip(), "tf_py");
    if (!place)
        return;
    const auto syllable = createTextPy(_py, kSyllableSize, 0xFFFFFF);
    syllable->setSize(place->width(), place->height());
    addUI(syllable, place->x(), place->y());
    // The placeholder lends its size and position, so it can go only after both have been read.
    place->removeFromParent();
}

void PyBanduStudyScene::addParts() {
    const int count = static_cast<int>(_pyArray.size());
    // The cards share the width between two margins of 100, with equal gaps around them. For a
    // _width of 1280 and two parts, the gap is (1280 - 200 - 720) / 3 = 120, which puts the cards
    // at x 220 and 700.
    const int gap = (_width - 2 * kPartsOrigin.x() - count * ITEM_SIZE) / (count + 1);
    for (int i = 0; i < count; ++i) {
        const auto card = make<PinyinGrid>(ITEM_SIZE, ITEM_SIZE, 0, i);
        card->setText(_pyArray[i]);
        card->update();
        addUI(card, kPartsOrigin.x() + (i + 1) * gap + i * ITEM_SIZE, kPartsOrigin.y());
        _cards.push_back(card);
    }
}

void PyBanduStudyScene::addCharacters() {
    const auto strip = make<BaseUI>();
    strip->drawing().fillRoundRect(QRect({}, kStrip.size()), kStripCorner, 0xFFFFFF, 0.8);
    const QStringList characters = charactersOf(_py, _hz);
    for (int i = 0; i < characters.size(); ++i) {
        const auto tile = make<HzGrid2>(ITEM_HZ_SIZE, ITEM_HZ_SIZE, kTileCorner);
        tile->load(characters[i], 0, kTileTextSize, i == 0 ? kOwnCharacterColor : 0);
        // An empty `hz` still takes the first tile, and is not looked up.
        tile->setStudyed(!characters[i].isEmpty() && Global::_userInfo->hzIsStudyed(characters[i]));
        strip->addUI(tile, kFirstTile.x() + i * kTileStep, kFirstTile.y());
    }
    addUI(strip, kStrip.x(), kStrip.y());
}

void PyBanduStudyScene::drawFocus() {
    // Moving down leaves the focus system alone, so a later Up finds the close button still chosen
    // if it was before.
    const bool onClose = isFocus(_closeBtn);
    if (_closeBtn)
        _closeBtn->gotoAndStop(_menuType == Row::Top && onClose ? 2 : 1);
    setMovieClipFrame(mainMovieClip(), "mc_py", _menuType == Row::Top && !onClose ? 2 : 1);
    for (PinyinGrid* card : _cards)
        card->setFocus(_menuType == Row::Parts && card->_col == _menuIndex);
}

void PyBanduStudyScene::keyUpHandle(const KeyEvent& e) {
    BaseScene::keyUpHandle(e);
    // The base handler runs first and may have ended the scene.
    if (hasEnded() || !mainMovieClip())
        return;
    switch (e.keyCode) {
    case Key::Up: _menuType = Row::Top; break;
    case Key::Down: _menuType = Row::Parts; break;
    case Key::Left: moveSideways(-1); break;
    case Key::Right: moveSideways(1); break;
    // Returns without drawing, since the scene may just have ended or another may have opened.
    case Key::Ok: activate(); return;
    default: return;
    }
    drawFocus();
}

void PyBanduStudyScene::moveSideways(int step) {
    if (_menuType == Row::Parts)
        _menuIndex = IndexUtil::getIndexLoop(0, _menuIndex + step, static_cast<int>(_cards.size()) - 1);
    else if (step < 0)
        FocusUtil::setFocus(_closeBtn);
    else if (isFocus(_closeBtn))
        FocusUtil::removeFocus();
}

void PyBanduStudyScene::activate() {
    if (_menuType == Row::Top && isFocus(_closeBtn))
        endScene();
    else if (_menuType == Row::Top)
        playBlend();
    else if (!_pyArray.isEmpty())
        make<PyScene>(_pyArray, _menuIndex)->startScene();
}

void PyBanduStudyScene::playBlend() const {
    if (_pyPdSound)
        SoundPlayer::playSoundByteArray(*_pyPdSound);
}

void PyBanduStudyScene::unload() {
    closePdSoundPlayer();
    SoundPlayer::stop();
    BaseScene::unload();
}
