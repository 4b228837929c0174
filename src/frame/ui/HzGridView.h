#pragma once

#include "frame/ui/PagedGrid.h"

#include <QStringList>

/// A paged grid of characters or pinyin, clipped to its box. It ignores keys while it has no focus, and takes
/// only those values of its configuration that are above 0.
class HzGridView : public PagedGrid {
public:
    HzGridView(int w, int h, QStringList hzArray, const IGrid& grid = GridImp<HzGrid>(),
               const GridConfig& config = {});

    /// A text as a list of its characters.
    static QStringList split(const QString& characters);

    void setFocus(bool b) override;
    void keyHandle(const KeyEvent& e) override;
    /// Null outside the list.
    QString getCurHz(int i) const { return _hzArray.value(i); }

private:
    void fill(HzGrid& cell, int index) override { cell.setText(_hzArray[index]); }
    void leaveAtTop() override;

    QStringList _hzArray;
};
