// The display tree, the renderer and text, without the player.

#include "Bench.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/device/OffscreenWindow.h"
#include "platform/display/Display.h"
#include "platform/display/Tween.h"
#include "platform/text/TextField.h"

namespace {

constexpr QRectF kPage(0, 0, 1280, 720);
constexpr int kShapesOnAPage = 200;
constexpr int kSlides = 20;
constexpr double kSlideSeconds = 0.6;

Ref<Container> addStage() {
    auto stage = Display::root().addNew<Container>();
    stage->setScale(Bench::kScreen.width() / kPage.width());
    return stage;
}

void addPage(Container& parent, double x) {
    const auto page = parent.addNew<Container>();
    page->setX(x);
    page->drawing().fillRect(kPage, 0x9FD8F0);
    for (int i = 1; i < kShapesOnAPage; ++i) {
        const QRectF box(Random::below(1080), Random::below(520), 20 + Random::below(180),
                         20 + Random::below(180));
        const auto color = static_cast<Rgb>(Random::below(0x1000000));
        if (i % 2 == 0)
            page->drawing().fillEllipse(box, color, 0.8);
        else
            page->drawing().strokeRoundRect(box, 30, 6, color);
    }
}

} // namespace

BENCHMARK(paintingPages) {
    OffscreenWindow window(Bench::kScreen);
    Random::seed(1);
    const auto pages = addStage()->addNew<Container>();
    addPage(*pages, 0);
    addPage(*pages, kPage.width());
    window.paint();

    Bench::Frames frames;
    for (int slide = 0; slide < kSlides; ++slide) {
        Tween::to(pages, kSlideSeconds, {.x = slide % 2 == 0 ? -kPage.width() : 0});
        while (Tween::running(pages)) {
            Clock::step();
            window.paint();
            frames.mark();
        }
    }
    Bench::report("painting.sliding-pages.p99", frames.p99(), "blits", 12);

    qint64 painted = 0;
    for (int frame = 0; frame < 10 * Clock::kFrameRate; ++frame) {
        Clock::step();
        painted += window.paint();
    }
    Bench::report("painting.still-screen", static_cast<double>(painted), "pixels", 0);
}

BENCHMARK(paintingText) {
    OffscreenWindow window(Bench::kScreen);
    window.paint();
    QString text;
    for (char16_t character = u'一'; text.size() < 300; character += 7)
        text += QChar(character);

    const double cost = Bench::blitsFor([&] {
        const auto field = addStage()->addNew<TextField>(TextFormat{Font::Character, 40, 0xFFFFFF}, text);
        field->setSize(kPage.width(), kPage.height());
        field->setWordWrap(true);
        window.paint();
    });
    // A page of text is painted in the frame that opens its screen.
    Bench::report("painting.300-new-characters", cost, "blits", Bench::kOpeningLimit);
}
