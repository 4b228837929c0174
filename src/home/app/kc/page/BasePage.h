#pragma once

#include "frame/ui/BaseUI.h"
#include "platform/input/InputEvents.h"

class PagedGrid;
struct NewLessonInfo;

/// One tab page of the lesson screen, which hears of its edges by `HzGridViewEvent`s. A page that has nothing
/// to show gives a prompt in place of its widget.
class BasePage : public BaseUI {
public:
    BasePage(int width, int height) : BaseUI(width, height) {}

    bool focus() const { return _focus; }
    void setFocus(bool focus);
    void show(const Container* parent);
    void hide() { setVisible(false); }
    void remove() { removeFromParent(); }
    virtual void dispose() {}
    /// Tells whether the page took the key.
    virtual bool keyHandle(const KeyEvent& e);

protected:
    /// The current course's open lesson; an empty one when there is none.
    static NewLessonInfo openLesson();
    /// The entries of a list that is separated by "," and "#".
    static QStringList itemsOf(const QString& text);

    virtual void updateFocus() {}
    void onDefaultKeyHandle(const KeyEvent& e);
    void showPrompt(const QString& text);

    bool _focus = false;

private:
    Ref<MovieClip> _promptMc;
    Ref<TextField> _promptTF;
};

/// A page whose widget is a grid.
class GridPage : public BasePage {
public:
    using BasePage::BasePage;

    void dispose() override;
    bool keyHandle(const KeyEvent& e) override;

protected:
    void showGrid(const Ref<PagedGrid>& grid);
    /// Also redraws the not-yet-studied marks.
    void updateFocus() override;
    virtual void open(int index) = 0;

private:
    Ref<PagedGrid> _grid;
};
