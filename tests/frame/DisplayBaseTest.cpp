/*
 * Checks how elements are placed on a 1280 by 720 scene and how the three kinds of focus mark
 * behave: the hand, the second frame of a button clip, and the glow filter. Each kind is held by
 * one element at a time, so the tests set focus on one element, move it to another and check that
 * the first has lost its mark.
 */
#include "frame/ui/AppStyle.h"
#include "frame/ui/BaseUI.h"
#include "frame/utils/FilterFocus.h"
#include "frame/utils/FilterUtil.h"
#include "frame/utils/FocusUtil.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/BarePlayerTest.h"

namespace {

// A container takes its size from what is drawn into it, so the rectangle gives the box the width
// and height that placement works with.
Ref<Container> boxOf(double width, double height) {
    auto box = make<Container>();
    box->drawing().fillRect({0, 0, width, height}, 0x808080);
    return box;
}

} // namespace

class DisplayBaseTest : public BarePlayerTest {};

TEST_F(DisplayBaseTest, ChildrenArePlacedCentredOrOnTopAndTextsTakeTheirFixedSizes) {
    const auto scene = make<BaseUI>(1280, 720);
    const auto centred = boxOf(200, 100);
    scene->addUI(centred, BaseUI::CENTER, BaseUI::CENTER);
    // (1280 - 200) / 2 = 540 and (720 - 100) / 2 = 310.
    EXPECT_EQ(centred->position(), QPointF(540, 310));
    const auto across = boxOf(200, 100);
    scene->addUI(across, BaseUI::CENTER, 50);
    EXPECT_EQ(across->position(), QPointF(540, 50));
    const auto onTop = boxOf(10, 10);
    scene->addUI(onTop, 0, 0, 0);
    EXPECT_EQ(scene->childIndex(onTop), scene->numChildren() - 1);

    const auto pinyin = BaseSprite::createTextPy("chuang", 40);
    EXPECT_EQ(QSizeF(pinyin->width(), pinyin->height()), QSizeF(120, 80));

    const auto field = make<TextField>(AppStyle::getEngFormat(28), "");
    field->setName("caption");
    field->setSize(600, 200);
    field->setWordWrap(true);
    scene->addChild(field);
    BaseUI::setTextFieldWarp(scene, "caption", "一行字", false);
    EXPECT_EQ(QSizeF(field->width(), field->height()), QSizeF(600, 200));
    BaseUI::setTextFieldWarp(scene, "caption", "一行字", true);
    EXPECT_FALSE(field->wordWrap());
    EXPECT_EQ(QSizeF(field->width(), field->height()),
              QSizeF(field->textWidth() + 8, field->textHeight() + 4));
}

TEST_F(DisplayBaseTest, OneHandGoesFromHolderToHolderAndOneGlowFromElementToElement) {
    const auto a = boxOf(300, 200), b = boxOf(300, 200), small = boxOf(5, 5);
    FocusUtil::setFocus(a);
    FocusUtil::setFocus(b);
    ASSERT_EQ(b->numChildren(), 1);
    EXPECT_EQ(a->numChildren(), 0);
    const Element* hand = b->childAt(0);
    EXPECT_EQ(hand->position(), QPointF(300 - hand->width(), 200 - hand->height()));
    FocusUtil::setFocus(b, 0, 0);
    EXPECT_EQ(hand->position(), QPointF(0, 0));
    // The box is smaller than the hand, so the bottom right corner rule would give a negative
    // position; it is held at 0.
    FocusUtil::setFocus(small);
    EXPECT_EQ(hand->position(), QPointF(0, 0));

    const double normalWidth = hand->width();
    FocusUtil::_scale = 1.2;
    FocusUtil::removeFocus();
    FocusUtil::setFocus(a);
    EXPECT_NEAR(a->childAt(0)->width() / normalWidth, 1.5, 0.01);

    const auto first = MovieClip::fromLibrary("HomeBtn"), second = MovieClip::fromLibrary("NextBtn");
    // Focus is shown by frame 2, which a clip of one frame does not have.
    ASSERT_TRUE(first && second && first->totalFrames() > 1 && second->totalFrames() > 1);
    BaseUI::setFocus(first);
    EXPECT_EQ(first->currentFrame(), 2);
    BaseUI::setFocus(second);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ(second->currentFrame(), 2);
    EXPECT_TRUE(BaseUI::isFocus(second));

    a->setFilters({FilterUtil::getFilters()});
    FilterFocus::setFocus(a, 0xFF0000);
    // A second call on the element in focus changes nothing, so the first colour stays. The glow
    // has replaced the element's own filter, which is not put back when the focus moves on.
    FilterFocus::setFocus(a, 0x0000FF);
    ASSERT_EQ(a->filters().size(), 1);
    EXPECT_EQ(a->filters().front(), FilterUtil::getFocusFilter(0xFF0000));
    FilterFocus::setFocus(b);
    EXPECT_TRUE(a->filters().empty());
    EXPECT_TRUE(FilterFocus::isFocus(b));
}
