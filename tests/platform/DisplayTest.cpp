/*
 * Exercises the display tree by painting it into pixel buffers and checking single pixels, whole
 * images or the number of paintings. Small scenes are drawn once into a bitmap. Tests of what
 * happens over time put their elements under the shared Display::root(), step the Clock and let a
 * screen repaint just its dirty region. The image kept that way is often compared with one painted
 * afresh from the same tree, so a stale or missing repaint shows up as a difference. The root's
 * size has to be set before a screen is made, because the screen's image takes its size then.
 */
#include "platform/display/Display.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Halo.h"
#include "platform/display/Likeness.h"
#include "platform/display/RasterCache.h"
#include "platform/display/Renderer.h"
#include "support/PlatformTest.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <map>

namespace {

// Full alpha is in the top byte, so these compare directly with what pixel() returns for an opaque
// pixel.
constexpr Argb kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// The rectangle is drawn in the element's own units and the element itself stays at the origin.
// Scaling or turning a block therefore works about the parent's origin, not about the rectangle's
// corner. The returned reference lets a caller keep the element after it has left its parent.
Ref<Container> block(Container& parent, const QRectF& rect, Rgb color) {
    auto element = parent.addNew<Container>();
    element->drawing().fillRect(rect, color);
    return element;
}

// Paints the element once over opaque white, outside any Screen. What lies beyond 100 by 100 is
// cut off, and white in the result means that nothing covered that pixel.
Ref<Bitmap> picture(const Element& element) {
    auto bitmap = make<Bitmap>(100, 100, kWhite);
    bitmap->draw(element);
    return bitmap;
}

/// A screen that is kept up to date by painting only what has changed.
struct Screen {
    // prepare() has to come first, since it yields the region that paint() is then limited to.
    // Pixels outside that region stay as earlier calls left them, which is what the comparisons
    // with a fresh screen rely on. The region is returned so that a test can check how much was
    // repainted.
    QRegion refresh() {
        const QRegion dirty = renderer.prepare();
        QPainter painter(&image);
        renderer.paint(painter, dirty);
        return dirty;
    }

    Renderer renderer;
    // QImage leaves its pixels uninitialised here, so the first refresh has to paint everything
    // that a test reads.
    QImage image{Display::root().size(), QImage::Format_RGB32};
};

/// An element whose artwork counts how often it is painted.
struct CountedArtwork : Element, Artwork {
    QRectF bounds() const override { return extent(); }
    const Artwork* artwork() const override { return this; }
    QRectF extent() const override { return {0, 0, 300, 200}; }
    void paint(QPainter& painter) const override {
        ++paintings;
        // Leaves a clear margin of 20 units inside the extent of 300 by 200, so a pixel can lie
        // within the bounds and still show what is behind.
        painter.fillRect(QRectF(20, 20, 260, 160), Qt::red);
    }

    // Mutable because paint() is const.
    mutable int paintings = 0;
};

// Compares byte by byte, so the result is the largest difference of any one colour channel, from 0
// to 255. Both images must have the same size and format, because the loop runs over the bytes of
// the first and reads the second at the same index.
int largestDifference(const QImage& one, const QImage& other) {
    int largest = 0;
    for (qsizetype i = 0; i < one.sizeInBytes(); ++i)
        largest = std::max(largest, std::abs(one.constBits()[i] - other.constBits()[i]));
    return largest;
}

// Random pixels hardly compress, so a file cut in half is sure to lack a good part of its picture.
QByteArray encoded(const char* format) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int i = 0; i < 64 * 64; ++i)
        image.setPixel(i % 64, i / 64, Random::below(0xFFFFFF));
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

} // namespace

class DisplayTest : public PlatformTest {};

// The block is hidden and still counts towards the size. Its 90 by 40 under a scale of -2 and 3
// gives 180 by 120: the sign of the scale mirrors but does not make a width negative.
TEST_F(DisplayTest, WidthAndHeightAreBoundsInTheParentsUnits) {
    const auto group = make<Container>();
    block(*group, {10, 0, 90, 40}, 0)->setVisible(false);
    group->setScale(-2, 3);
    EXPECT_EQ(QSizeF(group->width(), group->height()), QSizeF(180, 120));

    // Setting a width solves for the scale and keeps its sign: 45 / 90 = 0.5, so -2 becomes -0.5.
    group->setWidth(45);
    EXPECT_DOUBLE_EQ(group->scaleX(), -0.5);
    // Tilting about the x axis foreshortens the height: 120 * cos 60° = 60.
    group->setRotationX(60);
    EXPECT_NEAR(group->height(), 60, 1e-9);
    // The clip counts in the group's own units: it leaves x from 10 to 50, and 40 * 0.5 = 20.
    group->setClip(QRectF(0, 0, 50, 100));
    EXPECT_DOUBLE_EQ(group->width(), 20);
}

// The blocks overlap from x = 40 to 60, so pixel 50 has blue over red and pixel 80 blue alone.
// Fading each child by itself would let red through at 50. Fading the finished group makes both
// the same, with red at about 255 * 0.5 = 128 from the white below.
TEST_F(DisplayTest, OpacityBelongsToTheGroupAsOnePicture) {
    const auto root = make<Container>();
    const auto group = root->addNew<Container>();
    block(*group, {0, 0, 60, 60}, kRed);
    block(*group, {40, 0, 60, 60}, kBlue);
    group->setAlpha(0.5);
    const auto shot = picture(*root);
    EXPECT_EQ(shot->pixel(50, 30), shot->pixel(80, 30));
    EXPECT_NEAR(qRed(shot->pixel(80, 30)), 128, 2);
}

TEST_F(DisplayTest, AMaskShowsWhatItCoversAndGrowsWithItsDrawing) {
    const auto root = make<Container>();
    const auto sheet = block(*root, {0, 0, 100, 100}, kRed);
    const auto mask = root->addNew<Container>();
    // The mask's drawing is placed by the mask's own position: the circle around (10, 10) lands at
    // (20, 20), the later one around (70, 70) at (80, 80). While nothing is drawn in it, the mask
    // hides the whole sheet.
    mask->setPosition(10, 10);
    sheet->setMask(mask);
    EXPECT_EQ(picture(*root)->pixel(20, 20), kWhite);

    mask->drawing().fillCircle({10, 10}, 10, 0);
    EXPECT_EQ(picture(*root)->pixel(20, 20), kRed);
    mask->drawing().fillCircle({70, 70}, 10, 0);
    const auto shot = picture(*root);
    EXPECT_EQ(shot->pixel(20, 20), kRed);
    EXPECT_EQ(shot->pixel(80, 80), kRed);
    EXPECT_EQ(shot->pixel(50, 50), kWhite);
}

// Each shape is used as a mask twice, once alone and once with a second shape that falls outside
// the picture, and the two results are compared pixel by pixel.
TEST_F(DisplayTest, AMaskOfOneShapeShowsWhatAnyOtherMaskWould) {
    const std::function<void(Drawing&)> shapes[] = {
        [](Drawing& d) {
            d.fillCircle({30, 30}, 25, 0);
        },
        [](Drawing& d) {
            d.fillRoundRect({5, 10, 50, 40}, 16, 0);
        },
        [](Drawing& d) {
            d.fillPolygon({{0, 0}, {60, 10}, {20, 55}}, 0);
        },
        // Not convex.
        [](Drawing& d) {
            d.fillPolygon({{0, 0}, {60, 0}, {60, 15}, {35, 15}, {35, 60}, {20, 60}, {20, 15}, {0, 15}}, 0);
        },
        // A disc that has opened beyond the picture's edges.
        [](Drawing& d) {
            // On the picture the centre is at (51.2, 49) and the radius is 48 * 1.4 = 67.2. The
            // disc passes all four edges, yet pixel (1, 1) is about 69 away and must stay white.
            d.fillCircle({28, 30}, 48, 0);
        },
    };
    for (const auto& shape : shapes) {
        Ref<Bitmap> pictures[2];
        for (const bool alone : {true, false}) {
            const auto root = make<Container>();
            const auto sheet = block(*root, {0, 0, 100, 100}, kRed);
            sheet->drawing().fillRect({40, 0, 20, 100}, kBlue);
            const auto mask = root->addNew<Container>();
            mask->setPosition(12, 7);
            mask->setScale(1.4);
            // The far rectangle begins at 400 * 1.4 + 12 = 572, well outside the 100 pixels that
            // are compared.
            shape(mask->drawing());
            // A second shape far away makes a mask of the general kind with the same look.
            if (!alone)
                mask->drawing().fillRect({400, 400, 10, 10}, 0);
            sheet->setMask(mask);
            // The bool is the index: pictures[1] has the shape alone, pictures[0] has it with the
            // far rectangle.
            pictures[alone] = picture(*root);
        }
        int largest = 0;
        for (int x = 0; x < 100; ++x) {
            for (int y = 0; y < 100; ++y) {
                const Argb one = pictures[0]->pixel(x, y), other = pictures[1]->pixel(x, y);
                for (const int shift : {0, 8, 16})
                    largest = std::max(largest,
                                       std::abs(int((one >> shift) & 0xFF) - int((other >> shift) & 0xFF)));
            }
        }
        // The two ways may smooth an edge slightly differently, but a pixel that is inside for one
        // and outside for the other would differ by far more than 40.
        EXPECT_LE(largest, 40);
        EXPECT_EQ(pictures[true]->pixel(1, 1), kWhite);
        // In mask units this pixel is (38 / 1.4, 38 / 1.4), about (27, 27), which lies inside all
        // five shapes. It is also in the sheet's blue band, so it shows that the sheet's content
        // comes through in its right place.
        EXPECT_EQ(pictures[true]->pixel(50, 45), kBlue);
    }
}

TEST_F(DisplayTest, ALargeDiscShowsAlongItsWholeEdgeWhatAnyOtherMaskWould) {
    // As a torch's light opens: wide enough that the rim beside its bands is cut into many pieces, whole or
    // partly beyond the picture's edges.
    for (const auto& [centre, radius] :
         {std::pair(QPointF(450, 350), 330.0), std::pair(QPointF(300, 500), 560.0)}) {
        // The first disc spans 120 to 780 by 20 to 680 and fits the 900 by 700 picture whole; the
        // second runs past its left, right and bottom edges.
        Ref<Bitmap> pictures[2];
        for (const bool alone : {true, false}) {
            const auto root = make<Container>();
            block(*root, {0, 0, 900, 700}, kBlue);
            const auto sheet = block(*root, {0, 0, 900, 700}, kWhite);
            sheet->drawing().fillRect({400, 0, 100, 700}, kRed);
            const auto mask = root->addNew<Container>();
            mask->drawing().fillCircle(centre, radius, 0);
            if (!alone)
                mask->drawing().fillRect({4000, 4000, 10, 10}, 0);
            sheet->setMask(mask);
            pictures[alone] = make<Bitmap>(900, 700, 0);
            pictures[alone]->draw(*root);
        }
        int largest = 0, differing = 0;
        for (int y = 0; y < 700; ++y) {
            for (int x = 0; x < 900; ++x) {
                const Argb one = pictures[0]->pixel(x, y), other = pictures[1]->pixel(x, y);
                int here = 0;
                for (const int shift : {0, 8, 16})
                    here =
                        std::max(here, std::abs(int((one >> shift) & 0xFF) - int((other >> shift) & 0xFF)));
                largest = std::max(largest, here);
                // Counts a pixel once however many of its channels differ, so the count can be
                // held against the length of the rim.
                differing += here > 0;
            }
        }
        EXPECT_LE(largest, 40);
        // Only along the edge, a pixel wide at most.
        EXPECT_LT(differing, 2 * 3.2 * radius);
        // The pixel is 250 from the centre, inside both discs, and at x = 300 or 150 it is clear
        // of the red band.
        EXPECT_EQ(pictures[true]->pixel(qRound(centre.x()) - 150, qRound(centre.y()) - 200), kWhite);
    }
}

// The disc reaches 200 from the middle of the picture while the corners are only about 71 away, so
// the white sheet hides everything behind it. The painting count shows that the hidden element was
// skipped, which the pixels alone could not tell.
TEST_F(DisplayTest, WhatAnOpaqueSheetInADiscCoversIsNotPainted) {
    const auto root = make<Container>();
    const auto behind = root->addNew<CountedArtwork>();
    behind->setPosition(-50, -30);
    // A sheet as the games make one: a white page with a character on it.
    const auto sheet = block(*root, {-10, -10, 120, 120}, 0xFFFFFF);
    block(*sheet, {40, 40, 20, 20}, 0x0000FF);
    const auto mask = root->addNew<Container>();
    mask->drawing().fillCircle({50, 50}, 200, 0);
    sheet->setMask(mask);
    const auto shot = picture(*root);
    EXPECT_EQ(behind->paintings, 0);
    EXPECT_EQ(shot->pixel(50, 50), kBlue);

    // The mask shrinks to a disc of radius 20 around (5, 5). Pixel (90, 90) is now outside it, so
    // the element behind has to be painted, exactly once.
    mask->setScale(0.1);
    EXPECT_EQ(picture(*root)->pixel(90, 90), kRed);
    EXPECT_EQ(behind->paintings, 1);
}

TEST_F(DisplayTest, ACardTurningOverShowsWhatLiesBesideItAtEveryFrame) {
    // A card as the lessons make one: rounded paper with a shadow, and on it an opaque picture in a mask of
    // the same shape, with or without white behind it. What it covers is left unpainted, so a card that
    // narrows must leave nothing behind.
    for (const bool backed : {false, true}) {
        // The root is shared and outlives the loop's first pass, so that pass's card must be
        // cleared away first.
        Display::root().removeChildren();
        Display::root().setSize({240, 160});
        block(Display::root(), {0, 0, 240, 160}, kBlue);
        const auto card = Display::root().addNew<Container>();
        card->setPosition(120, 80);
        const auto paper = card->addNew<Container>();
        paper->drawing().fillRoundRect({-80, -50, 160, 100}, 40, kWhite);
        paper->setFilters({Filter::dropShadow(6, 45, 0, 0.6)});
        // The format has no alpha, so the decoded picture is opaque.
        QImage red(160, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        QBuffer file;
        red.save(&file, "PNG");
        const auto picture = Bitmap::decode(file.data());
        ASSERT_NE(picture.get(), nullptr);
        picture->setSmoothing(true);
        const auto face = card->addNew<Container>();
        face->setPosition(-80, -50);
        if (backed)
            face->drawing().fillRect({0, 0, 160, 100}, kWhite);
        face->addChild(picture);
        // The mask is a child of the face it masks, so it narrows and widens together with the
        // picture.
        const auto mask = face->addNew<Container>();
        mask->drawing().fillRoundRect({0, 0, 160, 100}, 40, 0);
        face->setMask(mask);

        Screen screen;
        screen.refresh();
        // Narrows the card and widens it again, ending at 1.0. Each width is held for six frames,
        // so the pixels are checked both right after the change and once the card has been still
        // for a while.
        for (const double scale : {1.0, 0.8, 0.55, 0.3, 0.1, 0.45, 1.0}) {
            card->setScaleX(scale);
            for (int frame = 0; frame < 6; ++frame) {
                Clock::step();
                screen.refresh();
                // The card's half width on the screen. At a scale of 0.55 it is 44, so the left
                // edge is at 76 and the checks beside it read x = 73 and 68.
                const double half = 80 * scale;
                // Within the card the picture, at its rounded corner the paper's shadow or the ground, and
                // beside it the ground.
                EXPECT_EQ(screen.image.pixel(120, 80), kRed) << scale << backed;
                EXPECT_EQ(screen.image.pixel(qRound(120 - half + 1 + 18 * scale), 80), kRed)
                    << scale << backed;
                // The card's top edge is at y = 30, so this reads two pixels below it and two
                // units in from the left edge, in the corner that the rounding cuts away.
                EXPECT_NE(screen.image.pixel(qRound(120 - half + 2 * scale), 32), kRed) << scale << backed;
                EXPECT_NE(qRed(screen.image.pixel(qRound(120 - half - 3), 80)), 255) << scale << backed;
                EXPECT_EQ(screen.image.pixel(qRound(120 - half - 8), 80), kBlue) << scale << backed;
            }
        }
        // Nothing has been kept for this screen, so any trace that the narrowing card left in the
        // other image shows as a difference.
        Screen fresh;
        fresh.refresh();
        EXPECT_LE(largestDifference(screen.image, fresh.image), 2) << backed;
    }
}

TEST_F(DisplayTest, ACardThatTurnsOverOrFadesIsShownAsOnePictureOfWhatItHoldsNow) {
    // A card as the lessons make one: paper with a shadow and a face on it, in a row that is scaled.
    Display::root().setSize({480, 320});
    block(Display::root(), {0, 0, 480, 320}, kBlue);
    const auto row = Display::root().addNew<Container>();
    row->setScale(1.25);
    const auto card = row->addNew<Container>();
    card->setPosition(96, 64);
    const auto paper = block(*card, {-64, -40, 128, 80}, 0xFFFFFF);
    paper->setFilters({Filter::dropShadow(6, 45, 0, 0.6)});
    const auto face = block(*card, {-40, -24, 80, 48}, kRed);
    // Asks the cache for a picture of the whole card at the row's scale of 1.25. The tests below
    // read a value as the card being shown as one picture.
    const auto isOnePicture = [&] {
        const Likeness likeness(*card, 1.25);
        return RasterCache::made(likeness, Matrix::scaling(1.25, 1.25)).has_value();
    };
    // Six frames without a change, enough for the card to count as at rest again.
    const auto settle = [](Screen& screen) {
        for (int frame = 0; frame < 6; ++frame) {
            Clock::step();
            screen.refresh();
        }
    };
    Screen screen;
    screen.refresh();

    bool turned = false;
    // The card's origin is on the screen at 96 * 1.25 = 120 and 64 * 1.25 = 80, and its half width
    // there is 64 * 1.25 * scale = 80 * scale. Pixel (120, 80) is thus on the face at every step,
    // even at 0.05, where the face is 5 pixels wide.
    for (const double scale : {0.9, 0.6, 0.3, 0.05, 0.4, 0.8, 1.05}) {
        card->setScaleX(scale);
        // Its other side shows halfway.
        if (scale == 0.4)
            face->drawing().fillRect({-40, -24, 80, 48}, kWhite);
        // Stays true for the steps after 0.4, since the white side remains drawn.
        turned |= scale == 0.4;
        Clock::step();
        screen.refresh();
        EXPECT_TRUE(isOnePicture()) << scale;
        EXPECT_EQ(screen.image.pixel(120, 80), turned ? kWhite : kRed) << scale;
        // Twelve pixels left of the card's edge: at 0.9 the edge is at 48 and x = 36 is read. A
        // wider picture left over from the step before would show here.
        EXPECT_EQ(screen.image.pixel(qRound(120 - 80 * scale - 12), 80), kBlue) << scale;
    }
    // At rest it is painted part by part again, exactly.
    card->setScaleX(1);
    settle(screen);
    Screen fresh;
    fresh.refresh();
    // No tolerance here: a picture of the card that was still being scaled would differ by some
    // rounding.
    EXPECT_EQ(largestDifference(screen.image, fresh.image), 0);

    // Faded as a whole: the face hides the paper also at half opacity.
    face->drawing().fillRect({-40, -24, 80, 48}, kRed);
    settle(screen);
    for (const double alpha : {0.8, 0.5}) {
        card->setAlpha(alpha);
        Clock::step();
        screen.refresh();
        EXPECT_TRUE(isOnePicture()) << alpha;
        // At 0.5 the red face over the blue ground gives 128 red, 128 blue and no green. Were
        // paper and face faded one by one, the white paper would shine through the face and leave
        // about 64 of green.
        EXPECT_NEAR(qRed(screen.image.pixel(120, 80)), 255 * alpha, 2) << alpha;
        EXPECT_NEAR(qBlue(screen.image.pixel(120, 80)), 255 * (1 - alpha), 2) << alpha;
        EXPECT_NEAR(qGreen(screen.image.pixel(120, 80)), 0, 2) << alpha;
    }
    settle(screen);
    Screen faded;
    faded.refresh();
    // The card rests at half opacity, so a faded card too must come out exactly as a fresh screen
    // paints it.
    EXPECT_EQ(largestDifference(screen.image, faded.image), 0);
}

TEST_F(DisplayTest, ACardWhoseContentMovesInEveryFrameIsPaintedPartByPart) {
    Display::root().setSize({480, 320});
    const auto card = Display::root().addNew<Container>();
    card->setPosition(120, 80);
    block(*card, {-64, -40, 128, 80}, kWhite);
    const auto wave = block(*card, {0, 0, 10, 10}, kRed);
    Screen screen;
    screen.refresh();
    for (int frame = 1; frame < 8; ++frame) {
        card->setScaleX(1 - frame * 0.1);
        // Moves a child in the same frame in which the card is scaled, so a picture of the card
        // made for one frame is out of date in the next.
        wave->setY(frame);
        Clock::step();
        screen.refresh();
        // What changes once, as a card's other side, is shown as one picture; what changes again is not.
        EXPECT_TRUE(frame == 1 || !RasterCache::made(Likeness(*card, 1), Matrix())) << frame;
    }
    Screen fresh;
    fresh.refresh();
    EXPECT_LE(largestDifference(screen.image, fresh.image), 2);
}

// Sharing is checked by the address of the pixels, not by their values: two equal cards must get
// the very same bitmap, at each scale.
TEST_F(DisplayTest, EqualCardsShareTheBitmapsOfTheirPaperAndShadowAtEachScale) {
    const Filter shadow = Filter::dropShadow(6, 45, 0, 0.6);
    const auto card = [&](Rgb color, bool marked) {
        auto paper = make<Container>();
        paper->drawing().fillRoundRect({0, 0, 160, 100}, 40, color);
        if (marked)
            paper->drawing().fillCircle({20, 20}, 5, kRed);
        paper->setFilters({shadow});
        return paper;
    };
    const auto one = card(kWhite, false), other = card(kWhite, false);
    const auto blue = card(kBlue, false), marked = card(kWhite, true);
    // constBits() does not detach the image, so the address stays that of the shared pixels. The
    // result is null where the cache gives no raster.
    const auto pixelsOf = [](const Artwork& artwork, double scale) {
        const auto raster = RasterCache::exact(artwork, Matrix::scaling(scale, scale));
        return raster ? raster->image.constBits() : nullptr;
    };
    const auto halo = [&](const Container& paper) { return Halo(paper, shadow); };
    for (const double scale : {0.8, 1.0}) {
        EXPECT_EQ(pixelsOf(*one->artwork(), scale), pixelsOf(*other->artwork(), scale)) << scale;
        EXPECT_EQ(pixelsOf(halo(*one), scale), pixelsOf(halo(*other), scale)) << scale;
        // One card differs by its colour, the other by a small circle within the same outline.
        // Their shadows are expected to be separate as well, though the outline of all the cards
        // is the same.
        for (const Container* unlike : {blue.get(), marked.get()}) {
            EXPECT_NE(pixelsOf(*one->artwork(), scale), pixelsOf(*unlike->artwork(), scale)) << scale;
            EXPECT_NE(pixelsOf(halo(*one), scale), pixelsOf(halo(*unlike), scale)) << scale;
        }
    }
    // The shadow of an element that holds more than its shape is its own.
    other->addChild(block(*other, {10, 10, 20, 20}, kRed));
    EXPECT_NE(pixelsOf(halo(*one), 1), pixelsOf(halo(*other), 1));
    // A card that changes its shape no longer shows the bitmaps of the one it was equal to.
    one->drawing().clear();
    one->drawing().fillRoundRect({0, 0, 160, 100}, 40, kBlue);
    EXPECT_EQ(pixelsOf(*one->artwork(), 1), pixelsOf(*blue->artwork(), 1));
}

TEST_F(DisplayTest, SomethingThatJumpsToAScaleItHasAlreadyBeenShownAtIsCopiedWhileItSettles) {
    const auto card = make<Container>();
    card->drawing().fillRoundRect({0, 0, 160, 100}, 40, kBlue);
    const Artwork& paper = *card->artwork();
    // Both scales are asked for first, so that two bitmaps are at hand when the jump back to scale
    // 1 is looked up.
    ASSERT_TRUE(RasterCache::exact(paper, Matrix::scaling(0.8, 0.8)));
    ASSERT_TRUE(RasterCache::exact(paper, Matrix::scaling(1, 1)));
    Matrix moved = Matrix::scaling(1, 1);
    // A fraction of a pixel, so the place does not match the bitmap made at the origin and only a
    // near match can be hoped for.
    moved.tx = 31.4;
    const auto settling = RasterCache::near(paper, moved);
    ASSERT_TRUE(settling);
    // Factors of 1 mean that the bitmap made at scale 1 was chosen; the one made at 0.8 would have
    // to be enlarged by 1 / 0.8 = 1.25.
    EXPECT_DOUBLE_EQ(settling->matrix.a, 1);
    EXPECT_DOUBLE_EQ(settling->matrix.d, 1);
}

TEST_F(DisplayTest, WhatShowsThroughGapsInArtworkIsPainted) {
    // Artwork whose bitmap is opaque but for one column, among the first pixels of each row or at their end,
    // which the search for its opaque part must find: what lies behind shows there.
    for (const int gap : {3, 304}) {
        Display::root().setSize({400, 300});
        const auto ground = block(Display::root(), {0, 0, 400, 300}, kRed);
        const auto art = Display::root().addNew<Container>();
        // The two rectangles cover x from 0 to 306 except for the single column at gap. For 304
        // the second one is just the last column, from 305 to 306.
        art->drawing().fillRect({0, 0, double(gap), 300}, kBlue);
        art->drawing().fillRect({gap + 1.0, 0, 305.0 - gap, 300}, kBlue);
        art->drawing().fillEllipse({100, 100, 50, 50}, kWhite);
        Screen screen;
        screen.refresh();
        EXPECT_EQ(screen.image.pixel(gap, 150), kRed) << gap;
        EXPECT_EQ(screen.image.pixel(200, 150), kBlue) << gap;
        // Both go before the next round, as the root is the same one and the old artwork would
        // cover the new gap.
        ground->removeFromParent();
        art->removeFromParent();
    }
}

// Pixel (26, 50) is four pixels left of the card. The red glow reaches it and takes away most of
// the green of the white ground, while the card's own pixels stay pure blue and the far corner
// pure white.
TEST_F(DisplayTest, FiltersLieBehindAndAroundTheElement) {
    const auto root = make<Container>();
    const auto card = block(*root, {30, 30, 40, 40}, kBlue);
    card->setFilters({Filter::glow(kRed, 1, 24, 2)});
    auto shot = picture(*root);
    EXPECT_EQ(shot->pixel(50, 50), kBlue);
    EXPECT_LT(qGreen(shot->pixel(26, 50)), 128);
    EXPECT_EQ(shot->pixel(0, 0), kWhite);

    // A distance of 14 at 45° moves the shadow by about 9.9 both ways, to 39.9 up to 79.9. It
    // darkens (73, 73), just outside the card, and leaves the card's left side white.
    card->setFilters({Filter::dropShadow(14, 45, 0, 1)});
    shot = picture(*root);
    EXPECT_LT(qRed(shot->pixel(73, 73)), 40);
    EXPECT_EQ(shot->pixel(26, 50), kWhite);
}

TEST_F(DisplayTest, PaintingOnlyWhatChangedGivesTheSamePictureAsPaintingAll) {
    Display::root().setSize({240, 180});
    // These references keep an element alive while a change has taken it out of the tree, so a
    // later change can put it back.
    std::vector<Ref<Container>> elements;
    for (int i = 0; i < 10; ++i) {
        elements.push_back(block(Display::root(), {0, 0, 30.0 + 20 * i, 50}, Random::below(0xFFFFFF)));
        elements.back()->drawing().fillCircle({20, 50}, i * 4, Random::below(0xFFFFFF));
    }
    const auto any = [&] { return elements[Random::below(static_cast<int>(elements.size()))].get(); };
    // From -30 up to 130 across and 90 down, so that elements also come to lie partly beyond the
    // left and top edges.
    const auto spot = [] { return QPointF(Random::real() * 160 - 30, Random::real() * 120 - 30); };
    // One kind of change each: place, shape, visibility, order, parent, drawing, mask, clip and
    // filters. The scale runs from -1 to 2 and so also mirrors. any() may pick the very element
    // being changed, or one of its children, as the new parent or mask. Random::below(3) / 2 is 0,
    // 0 or 1, which gives a glow in one case out of three.
    const std::function<void(Container*)> changes[] = {
        [&](auto* e) { e->setPosition(spot()); },
        [&](auto* e) { e->setScale(Random::real() * 3 - 1, 1); },
        [&](auto* e) { e->setRotation(Random::below(3) * 30); },
        [&](auto* e) { e->setAlpha(Random::below(2) ? 1 : 0.5); },
        [&](auto* e) { e->setVisible(Random::below(4) > 0); },
        [&](auto* e) { any()->addChildAt(e, 0); },
        [&](auto* e) { Display::root().addChild(e); },
        [&](auto* e) { Display::root().addChildAt(e, 0); },
        [&](auto* e) { e->removeFromParent(); },
        [&](auto* e) { e->drawing().fillCircle(spot(), 9, Random::below(0xFFFFFF)); },
        [&](auto* e) { e->setMask(Random::below(4) ? nullptr : any()); },
        [&](auto* e) { e->setClip(Random::below(3) ? std::nullopt : std::optional(QRectF(5, 5, 60, 40))); },
        [&](auto* e) { e->setFilters(std::vector(Random::below(3) / 2, Filter::glow(kRed, 1, 12, 2))); },
    };

    Screen kept;
    for (int round = 0; round < 600; ++round) {
        const int change = Random::below(std::size(changes));
        changes[change](any());
        // Until whatever was scaled or turned has come to rest.
        for (int frame = 0; frame < 5; ++frame) {
            Clock::step();
            kept.refresh();
        }
        // Painted from nothing in every round, as the measure for the kept image.
        Screen fresh;
        fresh.refresh();
        // Stops at the first difference, since later rounds build on the same kept image and would
        // only repeat it.
        ASSERT_LE(largestDifference(kept.image, fresh.image), 2)
            << "round " << round << ", change " << change;
    }
    // The random masks can form rings, two elements masking each other, so they are undone before
    // the elements are let go.
    for (const auto& element : elements)
        element->setMask(nullptr);
}

// An element is hidden through a long rest and then shown again in the same frame in which another
// moves. Whatever the rest gave up must be made anew, and the result must match a screen that
// never rested.
TEST_F(DisplayTest, AScreenThatHasRestedPaintsTheSameAsAFreshOne) {
    Display::root().setSize({240, 180});
    const auto ground = block(Display::root(), {0, 0, 240, 180}, kBlue);
    const auto left = block(Display::root(), {0, 0, 60, 60}, kRed);
    left->setRotation(30);
    const auto moving = block(Display::root(), {0, 0, 40, 40}, kWhite);
    Screen kept;
    kept.refresh();
    left->setVisible(false);
    for (int frame = 0; frame < 4 * Clock::kFrameRate; ++frame) {
        Clock::step();
        kept.refresh();
    }
    left->setVisible(true);
    moving->setPosition({100, 80});
    kept.refresh();
    Screen fresh;
    fresh.refresh();
    EXPECT_LE(largestDifference(kept.image, fresh.image), 2);
}

// The moving block is far from the artwork, so the last painting before the rest does not touch
// the artwork's bitmap. That bitmap must be kept because its element is still shown, not because
// it was used lately. The later move by ten whole pixels then needs no new painting.
TEST_F(DisplayTest, ARestKeepsTheBitmapsOfWhatIsShownThoughNoLatePaintingTouchedThem) {
    Display::root().setSize({1280, 720});
    const auto still = make<CountedArtwork>();
    Display::root().addChild(still.get());
    const auto moving = block(Display::root(), {0, 0, 40, 40}, kWhite);
    moving->setPosition({900, 500});
    Screen screen;
    screen.refresh();
    ASSERT_EQ(still->paintings, 1);
    // Only the corner far from it is painted, and then the screen rests.
    moving->setX(1000);
    for (int frame = 0; frame < 4 * Clock::kFrameRate; ++frame) {
        Clock::step();
        screen.refresh();
    }
    still->setX(10);
    screen.refresh();
    EXPECT_EQ(still->paintings, 1);
}

TEST_F(DisplayTest, AScreenWokenOnlyWhenItsPaintingWantsAFramePaintsTurnedArtworkExactlyAndRests) {
    Display::root().setSize({1280, 720});
    const auto turning = make<CountedArtwork>(), left = make<CountedArtwork>();
    Display::root().addChild(turning.get());
    Display::root().addChild(left.get());
    left->setPosition({700, 400});
    Screen screen;
    screen.refresh();
    left->removeFromParent();
    for (const double angle : {10, 20, 30}) {
        Clock::step();
        turning->setRotation(angle);
        screen.refresh();
    }
    // Taken before the rest begins, so that the one sharp painting at the final angle can be told
    // from those made during the turn.
    const int paintedWhileTurning = turning->paintings;
    const qint64 turned = Clock::frame();

    // As a window at rest, which sleeps through every frame in which nothing is due.
    int wakes = 0;
    std::optional<qint64> sharpAfter;
    // Runs until the renderer asks for no further frame, which is what coming to rest means here.
    // The limit of ten wakes turns a renderer that never stops asking into a failure instead of an
    // endless loop.
    while (const auto frame = screen.renderer.frameWanted()) {
        ASSERT_LT(++wakes, 10);
        // Passes the frames before the wanted one, and step() then enters it: at frame 100 with
        // 112 wanted, 11 pass quietly and the step reaches 112.
        Clock::passQuiet(*frame - Clock::frame() - 1);
        Clock::step();
        screen.refresh();
        if (!sharpAfter && turning->paintings > paintedWhileTurning)
            sharpAfter = Clock::frame() - turned;
    }
    EXPECT_EQ(turning->paintings, paintedWhileTurning + 1);
    // As soon as it would be stepping every frame.
    EXPECT_LE(sharpAfter, 5);
    // The rest gave back the bitmap of what was no longer shown.
    Display::root().addChild(left.get());
    screen.refresh();
    // One painting from the first refresh and one now, because its bitmap was given up while it
    // was out of the tree.
    EXPECT_EQ(left->paintings, 2);
}

// The artwork is painted into a bitmap while hidden, at the scale its parent gives it. Showing it
// later must use that bitmap, so the count stays at 1 even though the parent has moved by whole
// pixels meanwhile.
TEST_F(DisplayTest, AnElementPaintedAheadOutOfSightShowsWithoutBeingPaintedAgain) {
    Display::root().setSize({1280, 720});
    const auto holder = Display::root().addNew<Container>();
    holder->setPosition({100, 50});
    holder->setScale(1.5);
    const auto ahead = make<CountedArtwork>();
    holder->addChild(ahead.get());
    ahead->setVisible(false);
    Screen screen;
    screen.refresh();

    Display::root().rasterizeAhead(*ahead);
    EXPECT_EQ(ahead->paintings, 1);
    // The painting ahead must not reach the screen: the pixel is still the black ground.
    EXPECT_EQ(screen.image.pixel(200, 150), 0xFF000000);
    // Moved, as a view that is centred again after its text has changed would be.
    holder->setPosition({120, 60});
    ahead->setVisible(true);
    screen.refresh();
    EXPECT_EQ(ahead->paintings, 1);
    // With the parent at (120, 60) and a scale of 1.5 the red begins at (150, 90). Pixel (130, 70)
    // is within the bounds but in the clear margin, so it stays black.
    EXPECT_EQ(screen.image.pixel(200, 150), kRed);
    EXPECT_EQ(screen.image.pixel(130, 70), 0xFF000000);
}

TEST_F(DisplayTest, OnlyAChangeThatShowsIsPainted) {
    block(Display::root(), {0, 0, 1280, 720}, kBlue);
    const auto small = block(Display::root(), {0, 0, 20, 20}, kRed);
    const auto hidden = Display::root().addNew<Container>();
    hidden->setVisible(false);
    Screen screen;
    screen.refresh();

    block(*hidden, {0, 0, 500, 500}, kRed);
    // The new block sits in a hidden parent, so nothing on the screen has changed and the dirty
    // region must be empty.
    EXPECT_TRUE(screen.refresh().isEmpty());
    small->setX(10);
    // The old and the new place together span 0 to 30 by 0 to 20, and four pixels more are allowed
    // at the right and the bottom.
    EXPECT_TRUE(QRect(0, 0, 34, 24).contains(screen.refresh().boundingRect()));
}

TEST_F(DisplayTest, ABitmapShowsItsFillsAndPixelsInTheOrderTheyCame) {
    // A full screen: its pixels are mapped, not taken from the heap.
    Display::root().setSize({1280, 720});
    const auto bitmap = Display::root().addNew<Bitmap>(1280, 720, kWhite);
    EXPECT_EQ(bitmap->pixel(640, 360), kWhite);
    bitmap->fill(kBlue);
    bitmap->fillRect({0, 0, 10, 10}, kRed);
    bitmap->setPixel(20, 20, kRed);
    EXPECT_EQ(bitmap->pixel(5, 5), kRed);
    EXPECT_EQ(bitmap->pixel(20, 20), kRed);
    EXPECT_EQ(bitmap->pixel(30, 30), kBlue);

    // Must override the red rectangle and the pixel set before it; (5, 5) was red until now.
    bitmap->fill(kWhite);
    Screen screen;
    screen.refresh();
    EXPECT_EQ(screen.image.pixel(5, 5), kWhite);
    EXPECT_EQ(screen.image.pixel(1279, 719), kWhite);
    bitmap->fill(kBlue);
    // The temporary parent lives until the end of the statement, so until draw() has returned. No
    // refresh comes between the fill and the drawing, so both have to reach the screen in that
    // order.
    bitmap->draw(*block(*make<Container>(), {100, 100, 10, 10}, kRed));
    screen.refresh();
    EXPECT_EQ(screen.image.pixel(5, 5), kBlue);
    EXPECT_EQ(screen.image.pixel(105, 105), kRed);
}

TEST_F(DisplayTest, ADamagedOrAbsurdPictureIsRefused) {
    for (const char* format : {"PNG", "JPEG"}) {
        const QByteArray whole = encoded(format);
        ASSERT_NE(Bitmap::decode(whole).get(), nullptr) << format;
        // A file that ends halfway yields no bitmap at all, not one with its lower part empty.
        EXPECT_EQ(Bitmap::decode(whole.left(whole.size() / 2)).get(), nullptr) << format;
    }
    QByteArray huge = encoded("BMP");
    // In a BMP header these are the second bytes of the little-endian width and height. Each
    // becomes 0x7F00 + 64 = 32576, over a thousand million pixels claimed by a small file.
    huge[19] = huge[23] = 0x7F;
    EXPECT_EQ(Bitmap::decode(huge).get(), nullptr);
    EXPECT_EQ(Bitmap::decode("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>").get(),
              nullptr);
}

TEST_F(DisplayTest, APictureScaledAsItIsDecodedLooksAsItWouldScaledOnTheScreen) {
    QImage image(80, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x)
            image.setPixel(x, y, qRgb(x * 3, y * 6, 255 - x * 2));
    }
    QBuffer buffer;
    image.save(&buffer, "PNG");
    // Wider than the picture's shape, so that it covers the height and spills past it; high enough to be
    // scaled in several bands.
    const QSize covers[] = {QSize(360, 150), QSize(40, 16), QSize()};
    // Keyed by the index of the request, so the result does not depend on the order in which the
    // pictures arrive.
    std::map<int, Ref<Bitmap>> decoded;
    for (int i = 0; i < std::ssize(covers); ++i)
        Bitmap::decode(buffer.data(), covers[i],
                       {Run::owner(), [&decoded, i](const Ref<Bitmap>& bitmap) { decoded[i] = bitmap; }});
    // Decoding finishes over later frames, so the loop steps the clock and lets the callbacks run,
    // and gives up after kFrameRate frames.
    for (int frame = 0; frame < Clock::kFrameRate && decoded.size() < 3; ++frame) {
        Clock::step();
        Loop::settle();
    }
    // Has to hold before the map is read below, since operator[] would quietly add an empty
    // reference for a missing picture.
    ASSERT_EQ(decoded.size(), 3U);
    const auto sizeOf = [](const Bitmap& bitmap) { return QSize(bitmap.pixelWidth(), bitmap.pixelHeight()); };
    // The larger of the two factors wins, so that the picture covers the size and keeps its shape:
    // max(40 / 80, 16 / 40) = 0.5 gives 40 by 20. For 360 by 150 it is max(4.5, 3.75) = 4.5, thus
    // 360 by 180. An empty QSize keeps the 80 by 40.
    EXPECT_EQ(sizeOf(*decoded[1]), QSize(40, 20));
    EXPECT_EQ(sizeOf(*decoded[2]), QSize(80, 40));

    const Bitmap& ready = *decoded[0];
    ASSERT_EQ(sizeOf(ready), QSize(360, 180));
    const auto shown = make<Container>();
    shown->addChild(decoded[2].get());
    // The unscaled picture is enlarged by the same 4.5 while it is drawn, which gives the image to
    // compare with.
    decoded[2]->setScale(4.5);
    const auto enlarged = make<Bitmap>(360, 180, kWhite);
    enlarged->draw(*shown);
    int largest = 0;
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 360; ++x) {
            const Argb one = ready.pixel(x, y), other = enlarged->pixel(x, y);
            // Alpha is compared too, so an edge that one of the ways blends with nothing would be
            // noticed.
            for (int shift : {0, 8, 16, 24})
                largest =
                    std::max(largest, std::abs(int((one >> shift) & 0xFF) - int((other >> shift) & 0xFF)));
        }
    }
    EXPECT_LE(largest, 1);
}

// The target is ten times the picture's size each way, so that scaling is still going on after the
// first frame. The callback is bound to an owner, and once that is gone it must not be called.
TEST_F(DisplayTest, APictureScaledOverFramesIsDroppedWithItsOwnerHalfway) {
    QImage image(80, 40, QImage::Format_ARGB32);
    image.fill(0x80FF0000);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    auto owner = make<Object>();
    bool arrived = false;
    Bitmap::decode(buffer.data(), QSize(800, 400), {owner.get(), [&arrived] { arrived = true; }});
    Clock::step();
    Loop::settle();
    // Decoded, and still being scaled.
    EXPECT_FALSE(arrived);
    // Lets go of the owner between two steps of the scaling. The frames that follow leave time for
    // the work to end, so a callback that still came would be seen.
    owner = nullptr;
    for (int frame = 0; frame < Clock::kFrameRate; ++frame) {
        Clock::step();
        Loop::settle();
    }
    EXPECT_FALSE(arrived);
}
