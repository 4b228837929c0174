#pragma once

#include "frame/ui/dialog/BaseDialog.h"

/// What the course chooser and the week chooser share: a list shown six rows to a page, and its keys.
class ListChooser : public BaseDialog {
public:
    static constexpr int ITEM_PAGE_MAX = 6;

    /// Every key-up acts, also that of a long press.
    void keyHandle(const KeyEvent& e) override;

protected:
    struct Item {
        int id = 0;
        QString title;
        bool tagged = false;
    };

    /// The focus starts on the item of that id, or else on the first.
    void setItems(QList<Item> items, std::optional<int> focusedId);
    /// Null, with the dialog ended, when there is no such panel or nothing to choose from.
    MovieClip* openPanel(const QString& className);
    /// The rows are centred on `centreX`.
    void addRows(double centreX, double top);
    /// The right arrow is mirrored, so it reaches leftwards from its origin, which stands at `rightX` less
    /// `widthsIn` times the arrow's width.
    void addArrows(double scale, double leftX, double rightX, double centreY, double widthsIn = 0);
    void showPage();

    virtual void choose(int index) = 0;
    virtual void cancel() = 0;

private:
    int itemMax() const { return static_cast<int>(_items.size()); }
    int curPage() const { return _curIndex / ITEM_PAGE_MAX; }
    int pageMax() const { return (itemMax() - 1) / ITEM_PAGE_MAX + 1; }
    void moveTo(int index);

    QList<Item> _items;
    int _curIndex = 0;
    Ref<MovieClip> _panel, _leftArrow, _rightArrow;
    QList<Ref<MovieClip>> _rows;
};
