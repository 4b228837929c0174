#pragma once

#include "frame/ui/HzGrid.h"

class ReadInfo;

/// The cell of a `Ref<ReadInfo>`: a book with its kind, its title and how much of it the class can read.
class ReadGrid : public DataGrid {
public:
    ReadGrid(int w, int h, int row, int col);

    /// The different characters of a reading, in order, without punctuation and line breaks.
    static QString charactersOf(const ReadInfo& reading);

    void setDatas(const std::any& data, int position) override;
    void update() override;

private:
    QString _characters;
};
