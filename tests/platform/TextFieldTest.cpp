/*
 * Checks text layout by asking a field for its lines and character boxes, and painting by drawing
 * it on a white bitmap and looking for pixels of one exact colour. Nearly all fields come from
 * box(), which measures them in whole characters of 40 pixels, so the expected positions can be
 * worked out by hand. The later tests watch the content revision and the artwork identity, which
 * tell when a field has to be painted again.
 */
#include "platform/text/TextField.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Glyphs.h"
#include "support/PlatformTest.h"

using testing::ElementsAre;

namespace {

constexpr double kSize = 40;

class TextFieldTest : public PlatformTest {
protected:
    /// A box that holds so many Chinese characters and lines.
    static Ref<TextField> box(const QString& text, int columns, int lines, Font font = Font::Character) {
        // The 4 extra pixels keep the margins from eating into the columns: four columns give a
        // width of 164, of which 160 is for text.
        auto field = make<TextField>(TextFormat{font, kSize}, text);
        field->setSize(columns * kSize + 4, lines * kSize * TextField::kLineHeight + 4);
        // A one-line box does not wrap, so text that is too long runs on and can be scrolled,
        // shrunk or cut.
        field->setWordWrap(lines > 1);
        return field;
    }

    static QStringList linesOf(const TextField& field) {
        QStringList lines;
        for (int line = 0; line < field.numLines(); ++line)
            lines << field.lineText(line);
        return lines;
    }

    /// Where the field paints in that colour.
    static QRect inkOf(const TextField& field, Rgb color = 0) {
        const auto bitmap = make<Bitmap>(400, 200, 0xFFFFFFFF);
        bitmap->draw(field);
        QRect ink;
        for (int y = 0; y < bitmap->pixelHeight(); ++y) {
            for (int x = 0; x < bitmap->pixelWidth(); ++x) {
                // Only exact matches count, so softened edge pixels are left out and the result
                // may be slightly smaller than the glyph. With no match the rectangle stays empty.
                if (bitmap->pixel(x, y) == (0xFF000000 | color))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }
};

TEST_F(TextFieldTest, BreaksLinesByTheRulesOfChinese) {
    // All cases have room for four Chinese characters. A comma may not begin a line, so 四 moves
    // down with it, and 《 may not end one. Latin text breaks after a space, or inside a word that
    // is wider than the line. "\r\n" is a single break, and a break at the end leaves an empty
    // last line.
    const std::pair<QString, QStringList> cases[] = {
        {"一二三四五六", {"一二三四", "五六"}},
        {"一二三四，五", {"一二三", "四，五"}},
        {"一二三《四五》", {"一二三", "《四五》"}},
        {"一二\r\n\n三\n", {"一二", "", "三", ""}},
        {"abcde fghij", {"abcde ", "fghij"}},
        {"abcdefghijk", {"abcdefgh", "ijk"}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_THAT(linesOf(*box(text, 4, 5)), testing::ElementsAreArray(lines));
    // With no room at all each line still takes one character, even a comma, or the layout would
    // never get to the end.
    EXPECT_THAT(linesOf(*box("一，二", 0, 5)), ElementsAre("一", "，", "二"));
}

TEST_F(TextFieldTest, ABoxSizedFromItsTextHoldsIt) {
    // The odd size and the fractional spacing would show any rounding that makes the box a trifle
    // too narrow, which would wrap the text or cut it with an ellipsis. Index 5 is "c", 6 the line
    // break, which has no box, and 8 the last character.
    const auto field =
        make<TextField>(TextFormat{.size = 37, .leading = 10, .letterSpacing = 1.3}, "小猫 abc\n钓鱼");
    field->setSize(field->textWidth() + 4, field->textHeight() + 4);
    field->setWordWrap(true);
    field->setOverflow(Overflow::Ellipsis);
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_TRUE(field->characterBox(5) && field->characterBox(8));
    EXPECT_FALSE(field->characterBox(6));
}

TEST_F(TextFieldTest, ScrollingMovesAndHidesCharacters) {
    const auto line = box("一二三四五六", 4, 1);
    EXPECT_FALSE(line->characterBox(5));
    line->setScrollH(1000);
    // Six characters take 240 pixels and 160 are visible, so 1000 is held to 80 and the character
    // at index 2 comes first.
    EXPECT_DOUBLE_EQ(line->scrollH(), 2 * kSize);
    EXPECT_FALSE(line->characterBox(0));
    EXPECT_DOUBLE_EQ(line->characterBox(2).value().left(), TextField::kGutter);
    EXPECT_LE(inkOf(*line).right(), line->width());

    const auto page = box("一\n二\n三\n四", 4, 2);
    page->setScrollV(9);
    // Lines count from 1. With four lines and room for two, 3 is the last position that still
    // fills the box; index 4 is then 三, at the top.
    EXPECT_EQ(page->scrollV(), 3);
    EXPECT_FALSE(page->characterBox(2));
    EXPECT_DOUBLE_EQ(page->characterBox(4).value().top(), TextField::kGutter);
}

TEST_F(TextFieldTest, TheBoxesOfTheWholeTextAreThoseOfEachCharacter) {
    const auto wrapped = box("一二三四五六七八九十一二", 4, 2);
    wrapped->setWordWrap(true);
    const auto scrolled = box("一二三四五六七八", 3, 1);
    // Half a character is cut off at either edge, where the two ways of finding a box could most
    // easily disagree.
    scrolled->setScrollH(2.5 * kSize);
    const auto page = box("一\n二\n三\n四", 4, 2);
    page->setScrollV(2);
    for (const auto* field : {wrapped.get(), scrolled.get(), page.get()}) {
        const auto boxes = field->characterBoxes();
        ASSERT_EQ(std::ssize(boxes), field->text().size());
        for (int i = 0; i < field->text().size(); ++i)
            EXPECT_EQ(boxes[i], field->characterBox(i)) << field->text().toStdString() << " " << i;
    }
}

TEST_F(TextFieldTest, ShrinksAndThenCutsWhatIsTooLong) {
    const auto field = box("一二三四五", 4, 1);
    field->setOverflow(Overflow::Shrink);
    // Five characters in the room of four shrink to 4/5, from 40 to 32 pixels.
    EXPECT_NEAR(field->characterBox(4).value().width(), kSize * 0.8, 0.01);

    field->setText(QString(60, u'国'));
    // Sixty characters would need 1/15 of the size, but shrinking stops at 0.6. At 24 pixels no
    // more than six whole characters fit into 160, so index 6 has no box.
    EXPECT_NEAR(field->characterBox(0).value().width(), kSize * 0.6, 0.01);
    EXPECT_FALSE(field->characterBox(6));
    EXPECT_LE(inkOf(*field).right(), field->width());
}

TEST_F(TextFieldTest, CharactersStandInTheMiddleOfTheirBox) {
    for (const Font font : {Font::Device, Font::Character}) {
        const auto field = box("国", 1, 1, font);
        field->setSize(100, 100);
        field->setFormat({font, 60, 0, Align::Center});
        field->setCenteredVertically(true);
        EXPECT_LT((QRectF(inkOf(*field)).center() - QPointF(50, 50)).manhattanLength(), 3);
    }
}

TEST_F(TextFieldTest, GlyphsThatAFontLacksComeFromAnother) {
    const auto path = [](char32_t character, Font font) { return Glyphs::find(character, {font}).path; };
    EXPECT_FALSE(path(U'ǎ', Font::Pinyin).isEmpty());
    EXPECT_TRUE(path(U'ǎ', Font::Device) == path(U'ǎ', Font::Pinyin));
    EXPECT_TRUE(path(U'啰', Font::Character) == path(U'啰', Font::Device));
    // Guards the comparisons above: if missing characters all came out as one placeholder shape,
    // two different characters would be equal here.
    EXPECT_FALSE(path(U'啰', Font::Character) == path(U'瞭', Font::Character));
}

TEST_F(TextFieldTest, MarkupColoursARunButPlainTextIsNeverMarkup) {
    const auto field = box("<u>一</u>", 8, 1);
    EXPECT_EQ(field->lineText(0), "<u>一</u>");

    field->setMarkup(R"(国<font color="#FF0000"><u>国</u></font>&lt;<br>国)");
    EXPECT_EQ(field->text(), "国国<\n国");
    // Only the character at index 1 is red. The box is widened a little to take in the underline
    // and the soft edges.
    EXPECT_TRUE(field->characterBox(1).value().adjusted(-1, 0, 1, 2).contains(inkOf(*field, 0xFF0000)));
}

TEST_F(TextFieldTest, OnlyARealChangeAsksForPainting) {
    const auto field = box("一二", 4, 1);
    const quint64 revision = field->contentRevision();
    field->setText("一二");
    field->setFormat(field->format());
    field->setColor(0);
    field->setWidth(field->width());
    // Two characters fit into four columns, so there is nowhere to scroll; the position stays at 0
    // and nothing has changed.
    field->setScrollH(5);
    EXPECT_EQ(field->contentRevision(), revision);
    field->setColor(0xFF0000);
    EXPECT_NE(field->contentRevision(), revision);
    EXPECT_FALSE(inkOf(*field, 0xFF0000).isEmpty());
}

TEST_F(TextFieldTest, AColourThatComesBackShowsAgainAsItWasAndAnyOtherChangeAnew) {
    constexpr Rgb kRed = 0xFF0000, kGrey = 0x808080;
    const auto field = box("一二", 4, 1);
    field->setColor(kRed);
    const QRect ink = inkOf(*field, kRed);
    const quint64 redLook = field->artwork()->identity();
    field->setColor(kGrey);
    EXPECT_TRUE(inkOf(*field, kRed).isEmpty());
    EXPECT_EQ(inkOf(*field, kGrey), ink);
    EXPECT_NE(field->artwork()->identity(), redLook);

    // Back to red, the earlier look and its bitmap serve again.
    field->setColor(kRed);
    EXPECT_EQ(field->artwork()->identity(), redLook);
    EXPECT_TRUE(inkOf(*field, kGrey).isEmpty());
    EXPECT_EQ(inkOf(*field, kRed), ink);

    // Once the text has changed, no look of the old text remains in any colour.
    field->setText("一");
    EXPECT_NE(field->artwork()->identity(), redLook);
    const QRect shorter = inkOf(*field, kRed);
    // One of two characters is left, so the ink should be about half as wide; three quarters
    // leaves a margin for the glyph shapes.
    EXPECT_LT(shorter.width(), ink.width() * 3 / 4);
    // Grey and red were both painted with the old text, so each has to be asked for again to show
    // that neither old picture is reused.
    field->setColor(kGrey);
    EXPECT_EQ(inkOf(*field, kGrey), shorter);
    field->setColor(kRed);
    EXPECT_EQ(inkOf(*field, kRed), shorter);
}

} // namespace
