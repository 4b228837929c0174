/*
 * Plays a small compiled movie through the two movie views, one fed with enciphered records and
 * the other with addresses of a site in a temporary folder. The fixture writes a good and a
 * damaged movie there, and wait() then moves playback, downloads and reports on. Load results
 * gather in one shared list, so its order tells which load succeeded. The remaining tests cover
 * the seek bars that go with the views.
 */
#include "dataserver/utils/AppFile.h"
#include "frame/Installation.h"
#include "frame/base/CustomEvent.h"
#include "frame/ui/BaseScene.h"
#include "media/ui/EncSprite.h"
#include "media/ui/SwfSprite.h"
#include "media/ui/VideoController.h"
#include "platform/display/Display.h"
#include "support/PlayerTest.h"
#include "support/Reports.h"
#include "svgmovie/SvgMovie.h"

using testing::ElementsAre;

namespace {

/// Ten seconds at 25 frames a second, on a canvas of 400 by 300.
QByteArray movieBytes() {
    return svgmovie::compile(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 400 300' data-frames='250' "
        "data-rate='25'/>",
        "test.svg");
}

// The installation's own cipher is used, since the views are handed nothing but the record.
QByteArray record(int mode) {
    return Decrypt::encipher(Installation::current().cipher, movieBytes(), mode);
}

} // namespace

class MovieViewsTest : public PlayerTest {
protected:
    MovieViewsTest() {
        options.bare = true;
        options.site = site.path();
        Files::write(site.filePath("good.swf"), movieBytes());
        // One byte is exchanged and the length kept, so only a check of the content can tell this
        // movie from the good one.
        Files::write(site.filePath("altered.swf"), movieBytes().replace(50, 1, "?"));
        // The options and the site's files are in place before the driver is first asked for.
        driver();
    }

    static QString address(const QString& name) { return Global::STR_NET_URL() + '/' + name; }
    static bool cached(const QString& name) { return Files::exists(AppFile::getSwfPath() + name); }

    QTemporaryDir site;
    Reports<bool> loads;
};

TEST_F(MovieViewsTest, AnEncipheredMoviePlaysAndSeeksInMilliseconds) {
    const auto view = make<EncSprite>(1280, 720);
    view->_loadComplete = loads;
    view->load(record(3));
    // At 40 ms a frame, 960 ms are 24 steps from frame 1 to frame 25, which getCurTime() gives as
    // 25 * 40 = 1000.
    wait(960);
    ASSERT_THAT(loads.all(), ElementsAre(true));
    EXPECT_EQ(view->getTotalTime(), 10'000);
    EXPECT_EQ(view->getCurTime(), 1000);
    // The canvas is 300 high and the view 720, hence 720 / 300 = 2.4.
    EXPECT_DOUBLE_EQ(view->_swfMC->scaleY(), 2.4);

    view->seekAndStop(4000);
    // One millisecond past the end is out of range and is ignored: the view stays stopped at frame
    // 100, which is 4000 / 40.
    view->seek(10'001);
    wait(500);
    EXPECT_EQ(view->curFrame(), 100);

    // A negative time, by contrast, goes to the first frame and sets the movie playing again.
    // While the application is inactive the frame stands still, yet isPlaying() remains true.
    view->seek(-5);
    driver().deactivate();
    wait(500);
    EXPECT_EQ(view->curFrame(), 1);
    EXPECT_TRUE(view->isPlaying());

    // The weak reference does not hold the movie, so it becomes null only if unload() gave up the
    // last strong one.
    const Weak<MovieClip> movie = view->_swfMC;
    view->unload();
    EXPECT_EQ(movie.get(), nullptr) << "nothing keeps an unloaded movie";
}

TEST_F(MovieViewsTest, ARecordThatIsNoWholeMovieFailsAndUnloadsItsView) {
    const QByteArray good = record(2);
    // In turn: an empty record, one short of its last byte, one whose mode byte names another key
    // stream, and one with an inverted byte in its content. Inverting guarantees a changed value
    // whatever the cipher made of that byte.
    for (const QByteArray& bad : {QByteArray(), good.chopped(1), QByteArray(good).replace(0, 1, "\1"),
                                  QByteArray(good).replace(60, 1, QByteArray(1, char(~good[60])))}) {
        Reports<bool> reports;
        // The view needs a parent here, as the failed load is expected to take it off the display.
        const auto view = Display::root().addNew<EncSprite>(100, 100);
        view->_loadComplete = reports;
        view->load(bad);
        wait(1);
        EXPECT_THAT(reports.all(), ElementsAre(false));
        EXPECT_EQ(view->parent(), nullptr);
    }
}

TEST_F(MovieViewsTest, OnlyACheckedDownloadIsCachedAndItThenPlaysWithoutTheServer) {
    const auto view = Display::root().addNew<SwfSprite>(640, 360);
    view->load(address("altered.swf"), loads);
    wait(1);
    EXPECT_TRUE(shows("视频加载失败"));
    // With the third argument true the movie loads and reports success but is not kept in the
    // cache.
    view->load(address("good.swf"), loads, true);
    wait(1);
    EXPECT_FALSE(cached("altered.swf") || cached("good.swf"));

    view->load(address("good.swf"), loads);
    wait(1);
    // Once the source is gone, the next load can succeed only from the cached copy.
    Files::remove(site.filePath("good.swf"));
    view->load(address("good.swf"), loads);
    // Twelve seconds outlast the ten of the movie, which rests on frame 250; play() then starts
    // over from frame 1.
    wait(12'000);
    EXPECT_THAT(loads.all(), ElementsAre(false, true, true, true));
    EXPECT_EQ(view->_swfMC->currentFrame(), 250);
    view->play();
    EXPECT_EQ(view->_swfMC->currentFrame(), 1);
}

TEST_F(MovieViewsTest, NeitherACancelledDownloadNorAStrangeNameWritesAFile) {
    const auto view = make<SwfSprite>(640, 360);
    view->load(address("good.swf"), loads);
    // Unloading before the clock moves cancels the download, so the single report below belongs to
    // the second address.
    view->unload();
    // After its last slash this address reads "..", which joined to the cache folder would name a
    // directory and not a file.
    view->load(address("good.swf?/.."), loads);
    wait(1);
    EXPECT_THAT(loads.all(), ElementsAre(true));
    EXPECT_FALSE(cached("good.swf"));
    EXPECT_TRUE(QFileInfo(AppFile::getAppRoot()).isDir());
}

TEST_F(MovieViewsTest, AMovieThatArrivesInTheBackgroundWaitsForItsOwner) {
    const auto downloaded = make<SwfSprite>(640, 360);
    const auto enciphered = make<EncSprite>(640, 360);
    downloaded->load(address("good.swf"));
    enciphered->load(record(2));
    // Both loads have been started but not finished when the application goes inactive, so the
    // movies arrive in the background and must stay on frame 1.
    driver().deactivate();
    wait(1000);
    EXPECT_EQ(downloaded->_swfMC->currentFrame(), 1);
    EXPECT_EQ(enciphered->curFrame(), 1);
    driver().activate();
    downloaded->play();
    wait(1000);
    // One second is about 25 frames; the bound of 20 leaves some slack for the start.
    EXPECT_GT(downloaded->_swfMC->currentFrame(), 20);
}

TEST_F(MovieViewsTest, FullScreenBorrowsTheViewAndGivesItBack) {
    const auto page = make<BaseScene>();
    page->startScene();
    const auto view = make<SwfSprite>(500, 500);
    page->addUI(view, 30, 40);
    view->swfFull();
    // The square grows to the full height of 720, a scale of 720 / 500 = 1.44, and is centred in a
    // width of 1280: (1280 - 720) / 2 = 280.
    EXPECT_EQ(view->position(), QPointF(280, 0));
    EXPECT_DOUBLE_EQ(view->scaleX(), 1.44);
    press("ok");
    EXPECT_EQ(view->parent(), page.get());
    // Comparing the whole matrix shows that the scale is undone as well as the position.
    EXPECT_EQ(view->matrix(), Matrix::translation(30, 40));
    EXPECT_FALSE(view->_fullFlg);
}

TEST_F(MovieViewsTest, TheFillFollowsTheProgressUpToTheBarsEnd) {
    const auto bar = make<SeekBar>(1000, 20);
    bar->setProgress(300);
    EXPECT_EQ(bar->getCurProgressWidth(), 0) << "it has no maximum yet";
    bar->setMax(1000);
    // Width and maximum are both 1000, so one unit of progress is one pixel. Values outside 0 to
    // 1000 are clamped, and the last pair shows that the bar recovers from them.
    for (const auto& [progress, width] : {std::pair{250, 250}, {1200, 1000}, {-5, 0}, {10, 10}}) {
        bar->setProgress(progress);
        EXPECT_NEAR(bar->getCurProgressWidth(), width, 1e-9);
    }
}

TEST_F(MovieViewsTest, TheChooserWrapsAndSwitchesItsOwnersSegments) {
    const Segments segments{std::make_shared<BetweenInfo>(0, 2000), std::make_shared<BetweenInfo>(2000, 5000),
                            std::make_shared<BetweenInfo>(5000, 10'000)};
    const auto bar = make<SelectSeekBar>(500, 20);
    QList<int> selected, totals;
    // The listeners come before setBetweenList(), which itself announces segment 0 and the full
    // total.
    bar->addEventListener(CustomEvent::SELECT_RECT, bar.get(),
                          [&](const CustomEvent& e) { selected << e._info.toInt(); });
    bar->addEventListener(CustomEvent::SELECTED_RECT, bar.get(),
                          [&](const CustomEvent& e) { totals << e._info.toInt(); });
    bar->setBetweenList(segments, 10'000);
    // Right goes 1, 2 and then round to 0, and Left goes back round to 2. Ok switches off segment
    // 1 (10000 - 3000 = 7000) and then segment 0 (7000 - 2000 = 5000).
    for (const Key key : {Key::Right, Key::Ok, Key::Right, Key::Right, Key::Ok, Key::Left})
        bar->keyHandle(KeyEvent(KeyEvent::UP, key));
    EXPECT_THAT(selected, ElementsAre(0, 1, 2, 0, 2));
    EXPECT_THAT(totals, ElementsAre(10'000, 7000, 5000));
    // The bar shares the segment objects with their owner, so the change is visible through the
    // caller's list.
    EXPECT_FALSE(segments[1]->visible);
}
