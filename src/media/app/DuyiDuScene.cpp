#include "media/app/DuyiDuScene.h"

#include "dataserver/model/MediaModel.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "media/app/DuyiDuHelpScene.h"
#include "media/app/VideoScene.h"
#include "media/ui/ImageSprite.h"
#include "media/ui/dialog/DuyiDuSearchDlg.h"
#include "platform/input/Keypad.h"

namespace {

/// The media class of each tab.
constexpr int _menuMap[DuyiDuScene::TYPE_MENU_MAX] = {MediaModel::kEveryFolder, 0, 3, 5, 2, 4, 1};
/// The frame of the class pictures, for each media class.
const QList<int> kClassFrames{1, 2, 4, 3, 5, 6};

constexpr int kNormal = 1, kFocused = 2, kCurrentTab = 3;
constexpr int kPlaceholders = 5, kCoverFrame = 6;
constexpr double kNormalScale = 0.9, kFocusedScale = 1.1;

/// The layout counts its children from 1.
QString numbered(const char* name, int index) {
    return name + QString::number(index + 1);
}

void showChild(const Container& parent, const QString& name, bool shown) {
    if (Element* child = parent.child(name))
        child->setVisible(shown);
}

int stepOf(Key key) {
    return key == Key::Left ? -1 : key == Key::Right ? 1 : 0;
}

} // namespace

void DuyiDuScene::load() {
    BaseScene::load();
    loadSwf("data/swf_ui/duyidu_scene.swf");
}

void DuyiDuScene::loadComplete(MovieClip* clip) {
    BaseScene::loadComplete(clip);
    openTab(0);
    _marquee->start();
}

void DuyiDuScene::openTab(int tab) {
    _curTab = tab;
    setList(MediaModel::getInstance().getMediaList(_menuMap[tab]));
}

void DuyiDuScene::setList(QList<Ref<MediaInfo>> list) {
    releaseCovers();
    _coveredPage = kNoPage;
    _list = std::move(list);
    _curItem = 0;
    draw();
}

void DuyiDuScene::releaseCovers(std::optional<int> page) {
    _coversAhead.stop();
    const int first = std::max(_coveredPage - 1, 0) * PAGE_ITEM_MAX;
    for (int index = first; index < std::min((_coveredPage + 2) * PAGE_ITEM_MAX, itemCount()); ++index) {
        if (!page || std::abs(index / PAGE_ITEM_MAX - *page) > 1)
            _list[index]->releaseImage();
    }
}

std::optional<int> DuyiDuScene::besideIndex(int slot) const {
    const int beside = slot < PAGE_ITEM_MAX ? _coveredPage + 1 : _coveredPage - 1;
    const int index = beside * PAGE_ITEM_MAX + slot % PAGE_ITEM_MAX;
    return beside >= 0 && index < itemCount() ? std::optional(index) : std::nullopt;
}

void DuyiDuScene::loadNextCover() {
    constexpr int kBeside = 2 * PAGE_ITEM_MAX;
    for (bool started = false; _nextCover < kBeside && !started; ++_nextCover) {
        if (const auto index = besideIndex(_nextCover); index && !_list[*index]->hasImage())
            started = _list[*index]->getImage() != nullptr;
    }
    // A cover that has come is also scaled as a turn will show it, one a frame, so that the turn only
    // copies it.
    bool waiting = _nextCover < kBeside, scaled = false;
    for (int slot = 0; slot < kBeside; ++slot) {
        const auto index = besideIndex(slot);
        ImageSprite* cover = index && _list[*index]->hasImage() ? _list[*index]->getImage() : nullptr;
        if (!cover || _scaledCovers.contains(cover->serial()) || (!cover->loading() && !cover->isLoaded()))
            continue;
        if (cover->loading() || scaled) {
            waiting = true;
        } else {
            scaleAsShown(*cover);
            _scaledCovers.insert(cover->serial());
            scaled = true;
        }
    }
    if (!waiting)
        _coversAhead.stop();
}

void DuyiDuScene::scaleAsShown(const ImageSprite& cover) {
    for (int slot = 0; slot < TYPE_ITEM_MAX; ++slot) {
        const MovieClip* holder =
            getMovieClip(getMovieClip(mainMovieClip(), numbered("item", slot)), "image_mc");
        if (!holder || !holder->visible() || holder->scaleX() != kNormalScale)
            continue;
        // Only the scale counts for the bitmap, which the one pixel drawn into makes and keeps.
        Matrix shown = holder->displayMatrix();
        shown.tx = shown.ty = 0;
        _scaler->draw(cover, shown);
        return;
    }
}

void DuyiDuScene::draw() {
    drawTabs();
    drawCells();
    drawBottomRow();
}

void DuyiDuScene::drawTabs() {
    const int currentFrame = _row == TYPE_MENU ? kFocused : kCurrentTab;
    for (int tab = 0; tab < TYPE_MENU_MAX; ++tab)
        setMovieClipFrame(mainMovieClip(), numbered("menu", tab), tab == _curTab ? currentFrame : kNormal);
}

void DuyiDuScene::drawCells() {
    // Three pages at most, or a walk through a large catalogue would fill the memory with covers. Those of
    // the pages beside come one a frame after this one, so that no frame decodes a page of them.
    if (_coveredPage != page()) {
        releaseCovers(page());
        _coveredPage = page();
        _nextCover = 0;
        _scaledCovers.clear();
        _coversAhead.everyFrame({this, [this] { loadNextCover(); }});
    }
    for (int slot = 0; slot < TYPE_ITEM_MAX; ++slot) {
        MovieClip* cell = getMovieClip(mainMovieClip(), numbered("item", slot));
        if (!cell)
            continue;
        const int index = page() * PAGE_ITEM_MAX + slot;
        cell->setVisible(index < itemCount());
        if (index < itemCount())
            fillCell(*cell, index, _row == TYPE_ITEM && index == _curItem);
    }
    // Only the marquee's title is cut at its field, as it scrolls; the others are made smaller to fit.
    for (int slot = 0; slot < TYPE_ITEM_MAX; ++slot) {
        if (TextField* title =
                getTextField(getMovieClip(mainMovieClip(), numbered("item", slot)), "title_text"))
            title->setOverflow(title == _marquee->field() ? Overflow::Clip : Overflow::Shrink);
    }
}

void DuyiDuScene::fillCell(MovieClip& cell, int index, bool focused) {
    MediaInfo& item = *_list[index];
    cell.gotoAndStop(focused ? kFocused : kNormal);
    TextField* title = setTextField(&cell, "title_text", item.tname());
    if (focused)
        _marquee->setField(title);
    setTextField(&cell, "szl_text", QString::number(item._szl));
    setTextField(&cell, "grade_text", "等级匹配度" + QString::number(item._szl_grade) + "%");
    showChild(cell, "image", Files::exists(item.getDataZipUrl()));
    showChild(cell, "icon", _curTab == 0);
    for (const char* picture : {"icon", "vq_image"})
        setMovieClipFrame(&cell, picture, kClassFrames.value(item._avtid, 1));
    fillPicture(cell, index, focused);
}

void DuyiDuScene::fillPicture(MovieClip& cell, int index, bool focused) {
    ImageSprite* cover = _list[index]->getImage();
    showChild(cell, "vq_image", !cover);
    MovieClip* holder = setMovieClipFrame(&cell, "image_mc", cover ? kCoverFrame : index % kPlaceholders + 1);
    if (!holder)
        return;
    // The holder is scaled and not the cover in it, so that a placeholder grows with the focus too.
    holder->setScale(focused ? kFocusedScale : kNormalScale);
    if (Element* shown = holder->child("imagesp"); shown != cover) {
        holder->removeChild(shown);
        holder->addChild(cover);
    }
    if (cover)
        cover->setPosition(-cover->width() / 2, -cover->height());
}

void DuyiDuScene::drawBottomRow() {
    const auto hasFocus = [this](int button) { return _row == TYPE_BOTTOM_MENU && _curButton == button; };
    for (const int button : {Search, Help})
        setMovieClipFrame(mainMovieClip(), numbered("bottom_menu", button),
                          hasFocus(button) ? kFocused : kNormal);
    if (MovieClip* highlight = setMovieClipFrame(mainMovieClip(), numbered("bottom_menu", PageTurning), 1)) {
        highlight->setVisible(hasFocus(PageTurning));
        if (hasFocus(PageTurning) && _turningPages)
            highlight->play();
    }
    const int pages = (itemCount() + PAGE_ITEM_MAX - 1) / PAGE_ITEM_MAX;
    setTextField(mainMovieClip(), "page_text", QString("%1 / %2").arg(page() + 1).arg(pages));
}

void DuyiDuScene::keyHandle(const KeyEvent& e) {
    if (!e.isUp() || !mainMovieClip())
        return;
    if (e.keyCode == Key::Back)
        endScene();
    else if (_row == TYPE_MENU)
        tabKey(e.keyCode);
    else if (_row == TYPE_ITEM)
        itemKey(e.keyCode);
    else
        bottomKey(e.keyCode);
}

void DuyiDuScene::tabKey(Key key) {
    if (stepOf(key) != 0)
        openTab(IndexUtil::getIndexLoop(0, _curTab + stepOf(key), TYPE_MENU_MAX - 1));
    else if (key == Key::Down || key == Key::Ok)
        moveToRow(TYPE_ITEM);
    else
        return;
    SoundPlayer::playSelect();
}

void DuyiDuScene::itemKey(Key key) {
    SoundPlayer::playSelect();
    if (stepOf(key) != 0)
        moveToItem(_curItem + stepOf(key));
    else if (key == Key::Up || key == Key::Down)
        moveToRow(key == Key::Up ? TYPE_MENU : TYPE_BOTTOM_MENU);
    else if (key == Key::Ok && !_list.isEmpty())
        play();
}

void DuyiDuScene::bottomKey(Key key) {
    if (const int next = IndexUtil::getIndex(0, _curButton + stepOf(key), TYPE_BOTTOM_MENU_MAX - 1);
        next != _curButton) {
        _curButton = next;
        _turningPages = false;
        SoundPlayer::playSelect();
        drawBottomRow();
    } else if (key == Key::Up && !_turningPages) {
        moveToRow(TYPE_ITEM);
    } else if (key == Key::Up) {
        moveToItem(_curItem - PAGE_ITEM_MAX);
    } else if (key == Key::Down && _turningPages) {
        moveToItem(std::min(_curItem + PAGE_ITEM_MAX, itemCount() - 1));
    } else if (key == Key::Ok) {
        pressButton();
    }
}

void DuyiDuScene::pressButton() {
    if (_curButton == Search) {
        make<DuyiDuSearchDlg>()->startScene({this, &DuyiDuScene::onSearch});
    } else if (_curButton == Help) {
        // The help page can remove and fetch the files that the cells tell of.
        make<DuyiDuHelpScene>()->startScene({this, &DuyiDuScene::draw});
    } else {
        _turningPages = !_turningPages;
        drawBottomRow();
    }
}

void DuyiDuScene::moveToRow(Row row) {
    _row = row;
    draw();
}

void DuyiDuScene::moveToItem(int index) {
    if (index < 0 || index >= itemCount() || index == _curItem)
        return;
    _curItem = index;
    draw();
}

void DuyiDuScene::play() {
    _marquee->stop();
    make<VideoScene>(_list, _curItem)->startScene({this, [this] {
                                                       drawCells();
                                                       _marquee->start();
                                                   }});
}

void DuyiDuScene::onSearch(const QVariant& result) {
    const QString text = result.toString();
    if (text.isEmpty())
        return;
    auto found = MediaModel::getInstance().searchMediaList(text, _menuMap[_curTab]);
    if (found.isEmpty())
        return Global::alert("没有查找到任何内容");
    setList(std::move(found));
    bottomKey(Key::Up);
}

void DuyiDuScene::unload() {
    _marquee->stop();
    releaseCovers();
    _list.clear();
    Keypad::focus(nullptr);
    BaseScene::unload();
}
