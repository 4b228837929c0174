/*
 * Loads generated red pictures into an image view and checks their size, the reports of finished
 * loads and the drawn pixels. Loads finish only once the test clock moves, so each test starts its
 * loads, advances the clock and then looks. Pictures are written to the test's home folder under
 * names made from their size.
 */
#include "media/ui/ImageSprite.h"
#include "support/PlatformTest.h"
#include "support/Reports.h"

class ImageSpriteTest : public PlatformTest {
protected:
    QString pictureFile(int width, int height) {
        const QString path = home.filePath(QString("%1x%2.png").arg(width).arg(height));
        make<Bitmap>(width, height, 0xFFFF0000)->savePng(path);
        return path;
    }
};

TEST_F(ImageSpriteTest, ThePictureIsStretchedCroppedOrFitted) {
    // The 400 by 100 picture meets a 200 by 200 view. Stretching ignores its proportions, cropping
    // doubles it so that the height fills the view (800 by 200), and fitting halves it so that the
    // width does (200 by 50).
    for (const auto& [mode, size] : {std::pair{ImageSprite::SCALE_FIX_WH, QSizeF(200, 200)},
                                     {ImageSprite::SCALE_CROP, QSizeF(800, 200)},
                                     {ImageSprite::SCALE_FIX_CENTER, QSizeF(200, 50)}}) {
        const auto view = make<ImageSprite>(200, 200);
        view->_scaleType = mode;
        view->load(pictureFile(400, 100));
        Clock::advance(1);
        ASSERT_TRUE(view->isLoaded());
        EXPECT_EQ(view->_imageBmp->boundsInParent().size(), size);
    }
}

TEST_F(ImageSpriteTest, OnlyTheLatestLoadReportsAndAFailureShowsNothingNew) {
    Reports<Bitmap*> done;
    const auto view = make<ImageSprite>(200, 200, done, 44);
    view->load(pictureFile(10, 10));
    // Started before the clock moves, this load replaces the one above, so a single report comes,
    // for the picture 20 pixels wide.
    view->load(pictureFile(20, 20));
    Clock::advance(1);
    view->loadByteArray("no picture");
    view->load("");
    Clock::advance(1);
    // The two failing loads add one null report between them. The earlier bitmap stays in
    // _imageBmp although isLoaded() turns false.
    EXPECT_THAT(done.all(), testing::ElementsAre(view->_imageBmp.get(), nullptr));
    EXPECT_EQ(view->_imageBmp->pixelWidth(), 20);
    EXPECT_FALSE(view->isLoaded());

    view->unload();
    view->load(pictureFile(10, 10));
    Clock::advance(1);
    EXPECT_TRUE(view->isLoaded());
    // The count stays at two because unload() also drops the callback, so the load after it
    // succeeds without a report.
    EXPECT_EQ(done.all().size(), 2);
}

TEST_F(ImageSpriteTest, TheRoundedCornersStayOnThePictureAfterAnUnload) {
    // Centred on a card, as a picture on the back of one.
    const auto card = make<Container>();
    const auto view = card->addNew<ImageSprite>(200, 100, nullptr, 40);
    view->setPosition(-100, -50);
    const auto shown = [&] {
        const auto screen = make<Bitmap>(200, 100);
        // The view reaches from -100 to 100 and from -50 to 50 around the card's origin; the
        // translation moves that area into the bitmap.
        screen->draw(*card, Matrix::translation(100, 50));
        QStringList corners;
        // Just inside each rounded corner, and the corner itself.
        for (const QPoint point :
             {QPoint(20, 4), QPoint(180, 4), QPoint(20, 96), QPoint(180, 96), QPoint(1, 1)})
            corners += QString::number(screen->pixel(point.x(), point.y()), 16);
        return corners;
    };
    const QStringList whole{"ffff0000", "ffff0000", "ffff0000", "ffff0000", "0"};
    // A second and third turn are needed to see whether the rounding outlives unload().
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        view->load(pictureFile(40, 20));
        Clock::advance(1);
        EXPECT_EQ(shown(), whole);
        view->unload();
        EXPECT_EQ(shown(), QStringList(5, "0"));
    }
}
