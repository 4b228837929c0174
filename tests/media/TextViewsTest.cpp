/*
 * Checks the text fields that mark characters or set pinyin over them. Marks come from three
 * sources of decreasing priority, while pinyin comes from the given list or the dictionary. The
 * data is set before the text, because setting the text is what lays it out.
 */
#include "dataserver/base/UserInfo.h"
#include "frame/ui/BaseSprite.h"
#include "frame/ui/Global.h"
#include "media/ui/QvPyTextField.h"
#include "media/ui/SentenceView.h"
#include "platform/display/Display.h"
#include "support/BarePlayerTest.h"
#include "support/Marks.h"

class TextViewsTest : public BarePlayerTest {};

TEST_F(TextViewsTest, MarksFollowTheFlagsThenTheLexiconAndTheTaughtSet) {
    Global::_hzStringAll = "的呀";
    Global::_userInfo->_studyedBuf = "我";
    const auto field = BaseSprite::createQvTextField("", 40, 0, 10, false, Align::Left);
    field->setWidth(400);
    field->banduFlg = "10";
    field->setText("好的呀我们");
    // The flags 1 and 0 settle the first two characters, so the second stays bare although the
    // lexicon has it. After them the lexicon marks the third, the taught set the fourth, and
    // nothing the last.
    EXPECT_EQ(marksOf(*field), "- -= ");

    // A null string is ignored, whereas an empty one clears the text and its marks.
    field->setText({});
    EXPECT_EQ(field->text(), "好的呀我们");
    field->setText("");
    EXPECT_TRUE(field->drawing().isEmpty());
}

TEST_F(TextViewsTest, OnlyChineseCharactersGetAPinyinLabel) {
    const auto field = make<QvPyTextField>(MediaPyUtil());
    field->setDefaultTextFormat({.size = 60});
    field->setWidth(800);
    // One visible child is the main text itself, hence the subtraction.
    const auto labels = [&] { return std::ranges::count_if(field->children(), &Element::visible) - 1; };
    field->setText("我爱ABC你");
    EXPECT_EQ(labels(), 3);
    EXPECT_EQ(field->getMainTF().y(), 46);
    field->setText("abc");
    EXPECT_EQ(labels(), 0);
    // Without labels the text moves up into their space.
    EXPECT_EQ(field->getMainTF().y(), 21);
}

TEST_F(TextViewsTest, TheDictionarySuppliesThePinyinThatAWordLacks) {
    const auto view = Display::root().addNew<SentenceView>(0, 300, false);
    view->_pyArray = {"gāo"};
    view->load("高山");
    EXPECT_THAT(driver().texts(), testing::ElementsAre("gāo", "高", "shān", "山"));
    // Each character takes at least 148 pixels, so the view outgrows its initial width of 0.
    EXPECT_GE(view->_width, 2 * 148);
}
