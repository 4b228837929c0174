#pragma once

#include "platform/display/Bitmap.h"

#include <vector>

/// Which pixels of a picture hold ink: the stuff of the mosaic, and the measure of what has been scratched
/// free.
class Ink {
public:
    static constexpr int kCharacterSize = 400;

    /// A character in black, in a bitmap as large as the text measures.
    static Ref<Bitmap> render(const QString& hz, Argb ground);

    Ink() = default;
    /// Every pixel that differs from `ground` is ink.
    Ink(const Bitmap& picture, Argb ground);

    int countIn(const QRect& area) const;
    /// Counts the ink that a disc touches as uncovered.
    void uncover(QPointF centre, double radius);
    /// Never true for a picture without ink.
    bool uncoveredMoreThan(int percent) const { return _uncovered * 100 > _total * percent; }

private:
    enum class Pixel : quint8 { Blank, Covered, Uncovered };

    size_t indexOf(int x, int y) const { return static_cast<size_t>(y) * _area.width() + x; }

    QRect _area;
    std::vector<Pixel> _pixels;
    qint64 _total = 0, _uncovered = 0;
};
