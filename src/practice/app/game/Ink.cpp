/*
 * Turns a character into a bitmap and keeps one state for each of its pixels, so that games can
 * count ink in a block or track how much a disc has freed.
 */
#include "practice/app/game/Ink.h"

#include "practice/app/Activity.h"

Ref<Bitmap> Ink::render(const QString& hz, Argb ground) {
    const auto holder = make<Container>();
    const auto text = Activity::addText(*holder, hz, kCharacterSize);
    auto picture = make<Bitmap>(qRound(text->textWidth()), qRound(text->textHeight()), ground);
    const QPointF centre = picture->bounds().center();
    // The shift moves the holder's origin to the middle of the bitmap.
    picture->draw(*holder, Matrix::translation(centre.x(), centre.y()));
    return picture;
}

Ink::Ink(const Bitmap& picture, Argb ground) : _area(picture.bounds().toRect()) {
    _pixels.reserve(indexOf(0, _area.height()));
    for (int y = 0; y < _area.height(); ++y) {
        for (int x = 0; x < _area.width(); ++x)
            _pixels.push_back(picture.pixel(x, y) == ground ? Pixel::Blank : Pixel::Covered);
    }
    _total = std::ranges::count(_pixels, Pixel::Covered);
}

// Uncovered ink still counts; parts of `area` outside the picture add nothing.
int Ink::countIn(const QRect& area) const {
    const QRect inside = area & _area;
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += _pixels[indexOf(x, y)] != Pixel::Blank;
    }
    return count;
}

void Ink::uncover(QPointF centre, double radius) {
    const QPointF reach(radius, radius);
    const QRect inside = QRectF(centre - reach, centre + reach).toAlignedRect() & _area;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The point of the pixel's square that is nearest to the centre decides. For a radius
            // of 30 and a centre at x = 0.5 in the same row, pixel 30 is 29.5 away and counts; for
            // a centre at x = 0 it is exactly 30 away and does not.
            const QPointF nearest(std::clamp<double>(centre.x(), x, x + 1),
                                  std::clamp<double>(centre.y(), y, y + 1));
            const QPointF offset = nearest - centre;
            Pixel& pixel = _pixels[indexOf(x, y)];
            if (pixel == Pixel::Covered && QPointF::dotProduct(offset, offset) < radius * radius) {
                pixel = Pixel::Uncovered;
                ++_uncovered;
            }
        }
    }
}
