/*
 * Checks paging, key handling, layout and cell contents of the two grid views. A key either moves
 * _curIndex or raises an event for the owner, and outcome turns both into one string for
 * comparison. Cells are reused from page to page, so a test that sets _curIndex directly calls
 * setFocus or update before it looks at them.
 */
#include "dataserver/entry/LessonInfo.h"
#include "dataserver/entry/NewLessonInfo.h"
#include "dataserver/entry/ReadInfo.h"
#include "frame/inter/GridImps.h"
#include "frame/ui/GridView.h"
#include "frame/ui/HzGridView.h"
#include "support/BarePlayerTest.h"

namespace {

Ref<HzGridView> gridOf(int count) {
    return make<HzGridView>(1280, 580,
                            HzGridView::split(QString("一二三四五六七八九十百千万山水火土").left(count)));
}

/// The event that a key raises, or else the index that it leads to.
QString outcome(PagedGrid& grid, Key key) {
    QString result;
    const auto listener = make<Object>();
    for (const auto type : {HzGridViewEvent::GRIDVIEW_TOTOP, HzGridViewEvent::GRIDVIEW_TOLEFT,
                            HzGridViewEvent::GRIDVIEW_TORIGHT, HzGridViewEvent::GRIDVIEW_ONCLICK}) {
        grid.addEventListener(type, listener.get(), [&](const HzGridViewEvent& e) {
            // The first nine characters of the type are cut off and the event's info is appended,
            // so a click on item 12 reads "onclick12".
            result = QString::fromStdString(std::string(e.type())).mid(9) + e._info.toString();
        });
    }
    grid.keyHandle(KeyEvent(KeyEvent::UP, key));
    return result.isEmpty() ? QString::number(grid._curIndex) : result;
}

} // namespace

class GridTest : public BarePlayerTest {};

TEST_F(GridTest, TheArrowsWalkRowsAndPages) {
    // A page has two rows of four. Left from 12, which starts a second row, leads to 7 on the page
    // before; Up from 6 leads to 2; Down from 2 among five items finds no item 6 and takes the
    // last, 4. An index past the end comes back to the last item, and an empty grid holds -1.
    const struct {
        int count, from;
        Key key;
        const char* expected;
    } cases[] = {
        {9, 0, Key::Left, "toleft"},    {9, 4, Key::Left, "3"},        {17, 12, Key::Left, "7"},
        {9, 3, Key::Right, "8"},        {9, 8, Key::Right, "toright"}, {14, 11, Key::Right, "toright"},
        {5, 3, Key::Right, "4"},        {5, 4, Key::Right, "toright"}, {9, 8, Key::Up, "totop"},
        {9, 6, Key::Up, "2"},           {5, 2, Key::Down, "4"},        {17, 5, Key::Down, "5"},
        {17, 12, Key::Ok, "onclick12"}, {12, 100, Key::Menu, "11"},    {0, 0, Key::Ok, "-1"},
        {0, 0, Key::Left, "-1"},        {0, 0, Key::Right, "toright"}, {0, 0, Key::Up, "totop"},
    };
    for (const auto& [count, from, key, expected] : cases) {
        const auto grid = gridOf(count);
        grid->_curIndex = from;
        grid->setFocus(true);
        EXPECT_EQ(outcome(*grid, key), expected) << count << " items, from " << from;
    }
}

TEST_F(GridTest, APageRefillsTheSameCellsAndHidesThoseItDoesNotNeed) {
    const auto grid = gridOf(9);
    EXPECT_EQ(outcome(*grid, Key::Right), "0") << "it has no focus";
    HzGrid* first = grid->getGrid(0);
    // Index 8 is the first item of the second page, so cell 0 now shows the ninth character and
    // cell 1 has nothing to show.
    grid->_curIndex = 8;
    grid->setFocus(true);
    EXPECT_EQ(first->getText(), "九");
    EXPECT_TRUE(first->_fouse);
    EXPECT_FALSE(grid->getGrid(1)->visible());
}

TEST_F(GridTest, OnlyTheGridOfRecordsTakesASpaceOfZero) {
    const GridConfig config{.col = 4, .row = 1, .vSpace = 0, .hSpace = 50, .hPading = 50};
    const auto strings = make<HzGridView>(1280, 280, QStringList{"a"}, PinyinGridImp(1), config);
    const auto records = make<GridView>(1280, 280, QList{HdGrid::TYPE_LYL}, HdGridImp(), config);
    // Both grids have side margins of 100 and gaps of 50: (1280 - 200 - 150) / 4 is 232 in whole
    // pixels, and the fourth cell starts at 100 + 3 * 282 = 946. The string grid uses a vertical
    // space of 4 in place of the 0, hence the height of 276 at y 2.
    EXPECT_EQ(QSize(strings->getGrid(0)->_width, strings->getGrid(0)->_height), QSize(232, 276));
    EXPECT_EQ(strings->getGrid(0)->position(), QPointF(100, 2));
    EXPECT_EQ(records->getGrid(3)->position(), QPointF(946, 0));
}

TEST_F(GridTest, AReadingCountsEachCharacterOnceAndAPoemItsTitleToo) {
    const auto reading = [](int type) {
        return make<ReadInfo>(1, "《咏鹅》", "鹅，鹅\r\n曲 项", "骆", type, 1, "", "", 0);
    };
    EXPECT_EQ(ReadGrid::charactersOf(*reading(2)), "鹅曲 项");
    // The title adds 咏, since 鹅 is already counted, and the author adds 骆. Brackets, commas and
    // line breaks are left out, but the space stays.
    EXPECT_EQ(ReadGrid::charactersOf(*reading(4)), "鹅曲 项咏骆");
}

TEST_F(GridTest, ArrowsShowTheOtherPagesAndAGridOfRecordsShowsItsFocusAtItsNextUpdate) {
    const auto characters = gridOf(9);
    const auto arrowsShown = [&] {
        return std::pair(characters->childAt(1)->visible(), characters->childAt(2)->visible());
    };
    EXPECT_EQ(arrowsShown(), std::pair(false, true));
    characters->_curIndex = 8;
    characters->update();
    EXPECT_EQ(arrowsShown(), std::pair(true, false));

    const auto lessons = make<GridView>(1280, 580, QList<LessonInfo>(5, {._name = "山和田"}), LessonGridImp(),
                                        GridConfig{.col = 3, .vSpace = 32, .hSpace = 32});
    EXPECT_EQ(outcome(*lessons, Key::Right), "1") << "it acts without the focus";
    lessons->setFocus(true);
    EXPECT_FALSE(lessons->getGrid(1)->_fouse);
    lessons->update();
    EXPECT_TRUE(lessons->getGrid(1)->_fouse);

    const auto number = [](const HzGrid* cell) {
        return dynamic_cast<Container*>(cell->childAt(0))->child<TextField>("tf_num")->text();
    };
    const auto week = make<GridView>(
        1280, 580, QList{std::make_shared<NewLessonInfo>(NewLessonInfo{._index = 7})}, NewLessonGridImp());
    // A lesson is numbered by its place in the list, a NewLessonInfo by its own _index.
    EXPECT_EQ(number(lessons->getGrid(0)), "01");
    EXPECT_EQ(number(week->getGrid(0)), "07");
}
