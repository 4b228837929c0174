#pragma once

#include "frame/ui/GridSprite.h"
#include "platform/text/TextFormat.h"

#include <QStringList>

/// A word or sentence as a row of cells, each a character under its pinyin. The view grows to its content.
class SentenceView : public GridSprite {
public:
    explicit SentenceView(int w = 0, int h = 0, bool bBg = true);

    /// Sizes of 0 follow from the view's height.
    void load(const QString& text, int pysize = 0, int hzsize = 0);
    void unload() override;

    Rgb _pyColor = 0;
    Rgb _hzColor = 0;
    Align _algin = Align::Left;
    int _padX = 0;
    int _padY = 0;
    /// The pinyin of each character. The dictionary supplies what it lacks, and fills it when it is empty.
    QStringList _pyArray;

private:
    QStringList readingsOf(const QString& text) const;
};
