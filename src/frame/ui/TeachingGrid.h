#pragma once

#include "frame/ui/HzGrid.h"

class ImageSprite;

/// The cell of a `Ref<TeachingDoc>`, which it reads for the name and the icon.
class TeachingGrid : public DataGrid {
public:
    TeachingGrid(int w, int h, int row, int col);

    void setDatas(const std::any& data, int position) override;
    void update() override;
    void unload() override;

private:
    void onDocumentRead(bool ok);

    Ref<ImageSprite> _icon;
    Ref<MovieClip> _loadingPic;
};
