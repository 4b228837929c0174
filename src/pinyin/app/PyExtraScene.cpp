/*
 * Sorts the pinyin into initial, final or whole syllable, which decides the partners, the menu
 * clip and how a lookup key is spelled. PartnerCursor holds the position in the menu, _items the
 * partners on show, and _menuJmSelectIndex the medial that is switched on. A key moves the cursor,
 * drawMenu() repaints, and loadCards() joins pinyin, medial and partner into the syllable whose
 * rows fill the card group. Once the card group has the focus, it receives the keys instead.
 */
#include "pinyin/app/PyExtraScene.h"

#include "dataserver/model/HzModel.h"
#include "dataserver/utils/ChineseText.h"
#include "frame/base/AlertManager.h"
#include "frame/utils/SoundPlayer.h"
#include "pinyin/app/PyGroupAnimScene.h"
#include "pinyin/utils/PyTables.h"

using namespace PyTables;

namespace {

constexpr int kMostItems = 30;
constexpr int kMostMedials = 3;

enum MedialFrame { Current = 1, Chosen, Plain };

} // namespace

PyExtraScene::PyExtraScene(const QString& py) : _py(py) {
    if (SMTable.contains(py)) {
        _type = Type::Initial;
        // _type has to be set first, because inTeachingOrder() picks its table by it.
        _itemSavePys = inTeachingOrder(HzModel::getYmBySm(py));
        _threePyInfos = HzModel::getThreePyBySm(py);
    } else if (YMTable.contains(py)) {
        _type = Type::Final;
        _itemSavePys = inTeachingOrder(HzModel::getSmByYm(py));
        _threePyInfos = HzModel::getThreePyByYm(py);
        // The medials of a final are reached with Right.
        _cursor.towardsMedials = Key::Right;
    } else {
        _itemSavePys = ZTRDTable;
        // The menu of whole syllables lists all of them, so the cursor starts on the one that was
        // asked for.
        _cursor._menuIndex = static_cast<int>(ZTRDTable.indexOf(py));
    }
    _cursor.medials = std::min<int>(_threePyInfos.size(), kMostMedials);
}

// Sorts by position in the table of the opposite kind. A partner missing from the table has index
// -1 and comes first; equal positions keep their order.
QStringList PyExtraScene::inTeachingOrder(QStringList partners) const {
    const QStringList& order = _type == Type::Initial ? YMTable : SMTable;
    std::ranges::stable_sort(partners, {}, [&](const QString& partner) { return order.indexOf(partner); });
    return partners;
}

void PyExtraScene::load() {
    BaseScene::load();
    loadSwf("data/swf_ui/py_study_extra.swf");
}

void PyExtraScene::loadComplete(MovieClip* clip) {
    BaseScene::loadComplete(clip);
    _menu = MovieClip::fromLibrary(_type == Type::WholeSyllable ? "ZtrdMenu"
                                   : _cursor.medials > 0        ? "SmYmMenu2"
                                                                : "SmYmMenu");
    if (!_menu) {
        loadError();
        return;
    }
    _menu->gotoAndStop(_type == Type::Final ? 2 : 1);
    setTextField(_menu, "py", _py);
    // Goes over all the medial clips and not just those in use, so that the spare ones are hidden.
    // value() gives an empty entry past the end of the list.
    for (int i = 0; i < kMostMedials; ++i) {
        if (MovieClip* medial = medialClip(i)) {
            medial->setVisible(i < _cursor.medials);
            setTextField(medial, "py", _threePyInfos.value(i)._pyJm);
        }
    }
    fillItems(_itemSavePys);
    addUI(_menu, CENTER, 0);

    // The cards get the height that the menu leaves, so the menu must exist by now.
    _pyCard = make<PyCardGroup>(_width, _height - _menu->height());
    addUI(_pyCard, 0, _menu->height());
    drawMenu();
    loadCards();
}

MovieClip* PyExtraScene::medialClip(int index) const {
    return getMovieClip(_menu, "jm" + QString::number(index + 1));
}

void PyExtraScene::fillItems(const QStringList& partners) {
    // The item clips are numbered from 1 in the menu with medials and from 0 in the others.
    const int firstNumber = _cursor.medials > 0 ? 1 : 0;
    _items.clear();
    for (int slot = 0; slot < kMostItems; ++slot) {
        MovieClip* clip = getMovieClip(_menu, "item" + QString::number(firstNumber + slot));
        if (!clip)
            break;
        const QString partner = partners.value(slot);
        // Clips beyond the end of the list get an empty partner and are hidden, which clears what
        // a longer list left behind.
        clip->setVisible(!partner.isEmpty());
        setTextField(clip, "py", partner);
        if (clip->visible())
            _items.push_back({clip, partner});
    }
    // The cursor's bound must follow _items, as drawMenu() indexes _items up to it.
    _cursor.partners = static_cast<int>(_items.size());
}

void PyExtraScene::drawMenu() {
    // No partner is lit while the cursor is among the medials.
    for (int i = 0; i < _cursor.partners; ++i)
        _items[i].clip->gotoAndStop(i == _cursor._menuIndex && !_cursor._menuJm ? 2 : 1);
    for (int i = 0; i < _cursor.medials; ++i) {
        const bool isCurrent = _cursor._menuJm && i == _cursor._menuJmIndex;
        if (MovieClip* medial = medialClip(i)) {
            medial->gotoAndStop(i == _menuJmSelectIndex ? Chosen : isCurrent ? Current : Plain);
            // The ring also shows on the chosen medial, or the focus would vanish there.
            if (MovieClip* ring = getMovieClip(medial, "mc_sel")) {
                ring->setVisible(isCurrent);
                ring->gotoAndPlay(1);
            }
        }
    }
}

std::optional<QString> PyExtraScene::currentPartner() const {
    // No initial goes with "er": its cards are those of the final alone.
    if (_items.empty() && _itemSavePys.contains(""))
        return QString();
    // fillItems() can shorten the list without touching _menuIndex, so the index may lie past the
    // end. The result is then nullopt, which means no cards, whereas an empty string is a partner
    // that adds nothing.
    if (_cursor._menuIndex < 0 || _cursor._menuIndex >= _cursor.partners)
        return std::nullopt;
    return _items[_cursor._menuIndex].partner;
}

void PyExtraScene::loadCards() {
    QList<PyExtraInfo> rows;
    if (const auto partner = currentPartner()) {
        const QString medial = _menuJmSelectIndex ? _threePyInfos[*_menuJmSelectIndex]._pyJm : QString();
        // The order of the pieces follows the spelling. Initial "g" with medial "u" and partner
        // "a" asks for "gua", and so does final "a" with medial "u" and partner "g".
        rows = HzModel::getPyExtraBySmYm(_type == Type::Initial ? _py + medial + *partner
                                         : _type == Type::Final ? *partner + medial + _py
                                                                : *partner);
        // The lexicon keeps the dots that "yu" drops.
        if (rows.isEmpty() && _type == Type::WholeSyllable)
            rows = HzModel::getPyExtraBySmYm(replaceFirst(*partner, "u", "ü"));
    }
    // Also runs when there are no rows, so the cards of the previous combination do not stay.
    _pyCard->silence();
    _pyCard->unload();
    _pyCard->load(rows);
}

void PyExtraScene::keyUpHandle(const KeyEvent& e) {
    // The card group gets Back as well while it has the focus. In the menu, Back goes to the base
    // scene.
    if (_pyCard && _pyCard->focus())
        _pyCard->onKeyHandle(e);
    else if (_pyCard && e.keyCode != Key::Back)
        onMenuKey(e.keyCode);
    else
        BaseScene::keyUpHandle(e);
}

void PyExtraScene::onMenuKey(Key key) {
    if (key == Key::Ok) {
        _cursor._menuJm ? toggleMedial() : focusCards();
        return;
    }
    // move() changes the cursor in place, so the old state is needed for the comparison below.
    const PartnerCursor before = _cursor;
    if (!_cursor.move(key))
        return;
    drawMenu();
    // A step from one medial to another changes neither value, so the cards stay as they are.
    if (_cursor._menuIndex != before._menuIndex || _cursor._menuJm != before._menuJm)
        loadCards();
    SoundPlayer::playSelect();
}

void PyExtraScene::toggleMedial() {
    const int medial = _cursor._menuJmIndex;
    // OK on the chosen medial switches it off and brings back the full list of partners. The cards
    // follow when the cursor leaves the medials, because the change of _menuJm makes onMenuKey()
    // reload them.
    _menuJmSelectIndex = _menuJmSelectIndex == medial ? std::nullopt : std::optional(medial);
    fillItems(_menuJmSelectIndex ? inTeachingOrder(_threePyInfos[medial]._pySmOrYms) : _itemSavePys);
    drawMenu();
}

void PyExtraScene::focusCards() {
    if (_items.empty() && !currentPartner())
        return;
    _pyCard->setFocus(true);
    if (AlertManager::getManager().isFirstTime("PyExtraScene"))
        Global::alert("长按下键播放“拼读对对碰”");
}

void PyExtraScene::onLongKeyHandle(const KeyEvent& e) {
    if (e.keyCode != Key::Down || !_pyCard || !_pyCard->focus())
        return;
    if (const auto card = _pyCard->getCurPyInfo()) {
        // Silenced first, so that the card's sound does not run into the animation.
        _pyCard->silence();
        make<PyGroupAnimScene>(card->_py)->startScene();
    }
}

void PyExtraScene::unload() {
    if (_pyCard)
        _pyCard->dispose();
    BaseScene::unload();
}
