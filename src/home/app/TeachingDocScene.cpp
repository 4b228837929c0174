/*
 * Shows each entry of the document folder as a card and opens the chosen one in a
 * `TeachingDocViewer`. `onLayout` collects the documents and builds the grid only if there are
 * some. The grid's event at its top sends the focus to the button, and Down brings it back. The
 * grid's own focus state decides who gets the next key.
 */
#include "home/app/TeachingDocScene.h"

#include "dataserver/entry/TeachingDoc.h"
#include "dataserver/utils/AppFile.h"
#include "frame/inter/GridImps.h"
#include "frame/ui/GridView.h"
#include "frame/utils/FocusUtil.h"
#include "home/app/WebScene.h"

namespace {

constexpr int kGridTop = 100;
constexpr GridConfig kRow{.col = 4, .row = 1, .vSpace = 0, .hSpace = 20, .hPading = 56, .vPading = 0};

} // namespace

void TeachingDocScene::load() {
    BaseScene::load();
    loadSwf("data/swf_ui/teaching_doc.swf", {this, &TeachingDocScene::onLayout});
}

void TeachingDocScene::onLayout(MovieClip* layout) {
    addUI(layout);
    _prevBtn = MovieClip::fromLibrary("PrvBtn");
    addUI(_prevBtn);

    const QString root = AppFile::getAppRoot() + '/' + DOC_ROOT + '/';
    // An entry `a` gives the document file `a/doc.json` and the folder `a`, both under the root;
    // nothing here checks that the file exists.
    for (const QString& entry : Files::entries(root))
        _teachingDocs.append(make<TeachingDoc>(root + entry + "/doc.json", root + entry));
    if (_teachingDocs.isEmpty()) {
        if (MovieClip* hints = getMovieClip(layout, "hints"))
            hints->setVisible(false);
        Global::alert("暂无教案");
        // The grid stays null, and `keyUpHandle` then does no more than the base class.
        return;
    }

    _teachingGridviews = make<GridView>(_width, _height - kGridTop, _teachingDocs, TeachingGridImp(), kRow);
    _teachingGridviews->addEventListener(HzGridViewEvent::GRIDVIEW_TOTOP, this,
                                         [this] { FocusUtil::setFocus(_prevBtn); });
    _teachingGridviews->addEventListener(
        HzGridViewEvent::GRIDVIEW_ONCLICK, this, [this](const HzGridViewEvent& e) {
            make<TeachingDocViewer>(*_teachingDocs[e._info.toInt()])->startScene();
        });
    addUI(_teachingGridviews, 0, kGridTop);
    focusCards();
}

void TeachingDocScene::focusCards() {
    // Takes the focus off the button first. The grid must exist, which both callers ensure.
    FocusUtil::removeFocus();
    _teachingGridviews->setFocus(true);
    _teachingGridviews->update();
}

void TeachingDocScene::keyUpHandle(const KeyEvent& e) {
    BaseScene::keyUpHandle(e);
    // The base class has had the key by now and may have ended the scene.
    if (hasEnded() || !_teachingGridviews)
        return;
    if (_teachingGridviews->isFocus())
        _teachingGridviews->keyHandle(e);
    else if (e.keyCode == Key::Down)
        focusCards();
    else if (e.keyCode == Key::Ok)
        endScene();
}

void TeachingDocScene::unload() {
    FocusUtil::removeFocus();
    BaseScene::unload();
}
