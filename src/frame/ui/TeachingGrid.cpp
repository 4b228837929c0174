/*
 * Fills a cell in two steps. `setDatas` asks the document to load, and `onDocumentRead` then
 * repaints the cell and takes the loading picture away. `update` also serves redraws for focus.
 */
#include "frame/ui/TeachingGrid.h"

#include "dataserver/entry/TeachingDoc.h"
#include "frame/ui/BaseUI.h"
#include "media/ui/ImageSprite.h"

namespace {

constexpr double kFocusedScale = 1.08;

} // namespace

TeachingGrid::TeachingGrid(int w, int h, int row, int col)
    : DataGrid(w, h, row, col, "TeachingGridMc"), _loadingPic(MovieClip::fromLibrary("LoadingPic")) {
    if (_bg)
        _bg->setPosition(w / 2.0, h / 2.0);
    if (MovieClip* box = BaseUI::getMovieClip(_bg, "image"))
        _icon = box->addNew<ImageSprite>(qRound(box->width()), qRound(box->height()));
    if (_loadingPic)
        _loadingPic->setPosition((w - _loadingPic->width()) / 2, (h - _loadingPic->height()) / 2);
    addChild(_loadingPic);
}

void TeachingGrid::setDatas(const std::any& data, int position) {
    // The grid hands the same item over at every redraw, and reading it once is enough.
    if (position == _position)
        return;
    DataGrid::setDatas(data, position);
    if (const auto* document = item<Ref<TeachingDoc>>())
        (*document)->load({this, &TeachingGrid::onDocumentRead});
}

// A failed read skips the repaint, but the loading picture goes either way.
void TeachingGrid::onDocumentRead(bool ok) {
    if (ok)
        update();
    removeChild(std::exchange(_loadingPic, nullptr));
}

void TeachingGrid::update() {
    if (!_bg)
        return;
    _bg->setScale(_fouse ? kFocusedScale : 1);
    showChild("mc_focus", _fouse);
    // Frames count from 1: with three of them, positions 0, 1, 2 and 3 show frames 1, 2, 3 and 1.
    if (MovieClip* ground = BaseUI::getMovieClip(_bg, "mc_bg"))
        ground->gotoAndStop(_position % ground->totalFrames() + 1);

    const auto* document = item<Ref<TeachingDoc>>();
    if (!document)
        return;
    // Even an empty name and icon replace the last page's, which would otherwise pass for this document's.
    BaseUI::setTextField(_bg, "tf_name", (*document)->_name);
    // A redraw for focus alone finds the path unchanged and does not load the icon again. A new
    // path first unloads the old picture, so that it does not stay on under the new name.
    if (const QString& path = (*document)->_iconPath; _icon && path != _icon->_url) {
        _icon->unload();
        _icon->_url = path;
        _icon->load(path);
    }
}

// Emptying `_icon` also makes a later `update` pass over the icon.
void TeachingGrid::unload() {
    DataGrid::unload();
    if (const auto icon = std::exchange(_icon, nullptr))
        icon->unload();
}
