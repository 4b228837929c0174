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
    view->load(pictureFile(20, 20));
    Clock::advance(1);
    view->loadByteArray("no picture");
    view->load("");
    Clock::advance(1);
    EXPECT_THAT(done.all(), testing::ElementsAre(view->_imageBmp.get(), nullptr));
    EXPECT_EQ(view->_imageBmp->pixelWidth(), 20);
    EXPECT_FALSE(view->isLoaded());

    view->unload();
    view->load(pictureFile(10, 10));
    Clock::advance(1);
    EXPECT_TRUE(view->isLoaded());
    EXPECT_EQ(done.all().size(), 2);
}
