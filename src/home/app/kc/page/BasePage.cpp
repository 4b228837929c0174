/*
 * Holds what the tab pages share: focus, visibility, the prompt of an empty page and the way out
 * over its edges. A page with a widget passes its keys on to it, and one without falls back to
 * BasePage::keyHandle, which turns the arrow keys into edge events, so an empty page can still be
 * left. GridPage adds this wiring for pages whose widget is a grid.
 */
#include "home/app/kc/page/BasePage.h"

#include "dataserver/entry/CourseInfo.h"
#include "frame/ui/PagedGrid.h"

void BasePage::setFocus(bool focus) {
    _focus = focus;
    // An empty page shows that it has the keys on its prompt, as a grid does on its cell.
    if (_promptMc)
        _promptMc->gotoAndStop(focus ? 2 : 1);
    // Comes after _focus is set, because the overrides read it.
    updateFocus();
}

void BasePage::show(const Container* parent) {
    if (parent)
        setVisible(true);
}

bool BasePage::keyHandle(const KeyEvent& e) {
    if (_focus)
        onDefaultKeyHandle(e);
    return _focus;
}

NewLessonInfo BasePage::openLesson() {
    const auto course = CourseInfo::getCurCourse();
    return course && course->_curNewLessonInfo ? *course->_curNewLessonInfo : NewLessonInfo();
}

// "a,b##c" gives a, b and c, as empty entries are skipped.
QStringList BasePage::itemsOf(const QString& text) {
    return QString(text).replace(',', '#').split('#', Qt::SkipEmptyParts);
}

void BasePage::onDefaultKeyHandle(const KeyEvent& e) {
    switch (e.keyCode) {
    case Key::Left: dispatchEvent(HzGridViewEvent(HzGridViewEvent::GRIDVIEW_TOLEFT)); break;
    case Key::Up: dispatchEvent(HzGridViewEvent(HzGridViewEvent::GRIDVIEW_TOTOP)); break;
    case Key::Right: dispatchEvent(HzGridViewEvent(HzGridViewEvent::GRIDVIEW_TORIGHT)); break;
    default: break;
    }
}

void BasePage::showPrompt(const QString& text) {
    if (!_promptTF) {
        _promptMc = MovieClip::fromLibrary("EmptyPage");
        addUI(_promptMc, CENTER, CENTER);
        _promptTF = createTextEng(text, 36, false, Align::Center, 0x444444);
    }
    _promptTF->setText(text);
    // The height follows the new text, so it is set before the field is centred.
    _promptTF->setSize(_width, _promptTF->textHeight() + 5);
    addUI(_promptTF, 0, CENTER);
}

// Derived constructors may call this although open is pure virtual here, since open runs only on a
// later click.
void GridPage::showGrid(const Ref<PagedGrid>& grid) {
    _grid = grid;
    for (const auto edge : {HzGridViewEvent::GRIDVIEW_TOLEFT, HzGridViewEvent::GRIDVIEW_TORIGHT,
                            HzGridViewEvent::GRIDVIEW_TOTOP})
        grid->addEventListener(edge, this, &GridPage::dispatchEvent);
    grid->addEventListener(HzGridViewEvent::GRIDVIEW_ONCLICK, this,
                           [this](const HzGridViewEvent& e) { open(e._info.toInt()); });
    addUI(grid);
}

void GridPage::updateFocus() {
    if (!_grid)
        return;
    _grid->_bFocus = _focus;
    _grid->update();
}

bool GridPage::keyHandle(const KeyEvent& e) {
    if (!_grid)
        return BasePage::keyHandle(e);
    _grid->keyHandle(e);
    return true;
}

void GridPage::dispose() {
    // _grid is emptied first, so a later updateFocus or a second dispose finds nothing to do.
    if (const auto grid = std::exchange(_grid, nullptr))
        grid->unload();
}
