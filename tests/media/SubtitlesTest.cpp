/*
 * Checks how timed text files are parsed and how the views built on them pick a line for a playing
 * time. Parsing is tested alone first. The other tests write a file, open it in a view through the
 * fixture and call update() with media times, which need not rise and are separate from the clock
 * that wait() moves. Line changes and load results are collected in the fixture's two lists. The
 * last test does the same for pictures that are timed by such a file inside an archive.
 */
#include "frame/base/CustomEvent.h"
#include "media/ui/GsKscSprite.h"
#include "media/ui/GuShiKscSprite.h"
#include "media/ui/GuoXueKscSprite.h"
#include "media/ui/MediaImageUI.h"
#include "media/utils/SubtitleFile.h"
#include "platform/display/Display.h"
#include "platform/io/Zip.h"
#include "support/BarePlayerTest.h"

#include <QStringEncoder>

namespace {

/// "time text" for each line, or "none".
QString parsed(const QByteArray& file, bool removePun = true) {
    // A null result becomes "none", while a file that parses but holds no usable line gives an
    // empty string.
    const auto info = SubtitleFile::parse(file, removePun);
    if (!info)
        return "none";
    QStringList lines;
    for (const KscLineInfo& line : info->_kscLineInfos)
        lines.append(QString::number(line._startTime) + ' ' + line._text);
    return lines.join('|');
}

/// A line every two seconds, from the second second on.
QByteArray lrcOf(const QStringList& texts) {
    // Four texts get the times 2, 4, 6 and 8 seconds; the tests below count on this spacing.
    QString lrc;
    for (int second = 2; const QString& text : texts) {
        lrc += QString("[00:%1.00]").arg(second) + text + '\n';
        second += 2;
    }
    return lrc.toUtf8();
}

} // namespace

TEST(SubtitleFileTest, ReadsBothFormatsAndSurvivesAnythingElse) {
    // Fractions: .20 means 200 ms, but .5 means 5 and .5000 means 500. A number that cannot be
    // read counts as 0, and a time too large stops at the highest int. Lines without a full time
    // stamp or without text are dropped from the bracket format. Lines keep the order of the file,
    // even when their times do not rise.
    const std::pair<QByteArray, QString> cases[] = {
        {"[00:03.20]abc\r\n\r\n[01:02.5]x\n[00:10.123]y", "3200 abc|62005 x|10123 y"},
        {"[0:0.5000]a\n[0:0.1000]b\n[ 1:x.50]c", "500 a|1000 b|60500 c"},
        {"[ti:Title]\n[00:05]x\n[]x\n[00:01.00]\n]00:01.00[x\nplain", ""},
        {"[00:01.00][00:09.00]x", "1000 00:0900x"},
        {"[99999999999:00.00]x", "2147483647 x"},
        {"\xEF\xBB\xBF[00:01.00]你好，朋友、再见。", "1000 你好朋友、再见"},
        {R"({"bandu_info":[{"text":"你好，（小）朋友？","start_time":"1500"},{"start_time":1500.9},{"text":"a","start_time":"x"}]})",
         "1500 你好小朋友|1500 |0 a"},
        {QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom)(
             u"{\"bandu_info\":[{\"text\":\"山\",\"start_time\":7}]}"),
         "7 山"},
        {" null\n", "none"},
        {"", ""},
        {"<html>", ""},
        {"[1, 2]", ""},
        {R"({"bandu_info":"x"})", ""},
        {R"({"bandu_info":[7,null]})", ""},
    };
    for (const auto& [file, lines] : cases)
        EXPECT_EQ(parsed(file), lines) << file.toStdString();
    // Removing punctuation also takes out full stops, as "00:0900x" above shows, so lists of
    // picture names must be parsed with it off.
    EXPECT_EQ(parsed("[00:12.00]p01.jpg", false), "12000 p01.jpg");
}

class SubtitlesTest : public BarePlayerTest {
protected:
    /// A view on the display that has read that file; without one the file is missing.
    template <class View>
    Ref<View> open(const Bytes& file, int width = 600, int height = 400) {
        // Each call with content overwrites the same file, which works because the view has read
        // it before open() returns.
        const QString path = home.filePath(file ? "lines.ksc" : "missing.ksc");
        if (file)
            Files::write(path, *file);
        const auto view = Display::root().addNew<View>(width, height);
        // Listener and callback are attached before load(), so that no event or report can be
        // missed.
        view->addEventListener(CustomEvent::UPDATE_LINE, Run::owner(),
                               [this](const CustomEvent& e) { announced.append(e._info.toInt()); });
        view->_loadComplete = {Run::owner(), [this](bool read) { reports.append(read); }};
        view->load(path);
        wait(100);
        return view;
    }

    // Moves the view to that media time first, since getCurString() tells what the last update()
    // chose.
    static QString textAt(KscSprite& view, int time) {
        view.update(time);
        return view.getCurString();
    }

    QList<int> announced;
    QList<bool> reports;
};

TEST_F(SubtitlesTest, ALineComesJustBeforeItsTimeAndFollowsSeeksBothWays) {
    const auto view = open<KscSprite>("[00:01.50]甲\n[00:05.00]乙\n[00:03.00]丙");
    // Lines are due 100 ms early. At 4899 the second line (5000) is not due and the search stops
    // there, although the third (3000) already is; at 4900 both are, and the last of them wins.
    EXPECT_EQ(textAt(*view, 4899), "甲");
    EXPECT_EQ(textAt(*view, 4900), "丙");
    EXPECT_EQ(textAt(*view, 6000), "丙");
    // Before the first line's time the first line is shown.
    EXPECT_EQ(textAt(*view, 0), "甲");
    EXPECT_EQ(announced, QList({0, 2, 0}));
    EXPECT_EQ(reports, QList({true}));
}

TEST_F(SubtitlesTest, ALongLineSlidesAndTheNextStartsAtItsBeginningWithItsOwnFlags) {
    const auto view = open<KscSprite>(
        R"({"bandu_info":[{"text":"一二三四五六七八"},{"text":"一二三四五六七八","start_time":2000,"bandu_flg":"01"}]})",
        200);
    const auto* field = dynamic_cast<QvTextField*>(view->childAt(0));
    view->update(0);
    view->update(0);
    EXPECT_EQ(field->scrollH(), 10);
    // Both lines have the same text, so only the change of line can reset the scroll position and
    // bring in the new flags.
    view->update(2000);
    EXPECT_EQ(field->scrollH(), 0);
    EXPECT_EQ(field->banduFlg, "01");
}

TEST_F(SubtitlesTest, AFileBringsAtMostItsCeilingOfLinesAndOfCharactersInALine) {
    QByteArray many;
    for (int line = 0; line < 3000; ++line)
        many += QString("[%1:00.00]甲\n").arg(line / 60, 2, 10, QChar('0')).toUtf8();
    const auto view =
        open<KscSprite>("[00:00.00]" + QString(21'000, QChar(u'一')).toUtf8() + "\n" + many, 200);
    ASSERT_TRUE(view->_kscInfo);
    EXPECT_EQ(view->_kscInfo->totalLine(), 2000);
    EXPECT_EQ(view->_kscInfo->textAt(0).size(), 400);

    // Forty copies of 3000 lines at 14 bytes each make 1,680,000 bytes, and a file of that size is
    // refused as a whole and reported as a failure.
    const auto huge = open<KscSprite>(many.repeated(40));
    EXPECT_FALSE(huge->_kscInfo);
    EXPECT_EQ(reports, QList({true, false}));
}

TEST_F(SubtitlesTest, CoupletsComeInPairsAtTheSizeOfTheLongestLine) {
    const auto view = open<GuoXueKscSprite>(lrcOf({"甲", "乙", "丙", "一二三四五六七八九", "戊"}));
    EXPECT_EQ(textAt(*view, 4000), "甲乙");
    EXPECT_EQ(view->getCurStringOneLine(), "乙");
    EXPECT_EQ(textAt(*view, 6000), "丙一二三四五六七八九");
    EXPECT_EQ(textAt(*view, 10000), "戊");
    // The size suits the longest line even while a short one is shown: nine full-width characters
    // at 60 take about 540 of the 600 pixels.
    EXPECT_EQ(dynamic_cast<QvTextField*>(view->childAt(0))->getMainTF().format().size, 60);
}

TEST_F(SubtitlesTest, APoemsPageFollowsTheAudioBackAsWellAsForward) {
    const auto view = open<GuShiKscSprite>(lrcOf({"题", "人", "一", "二", "三", "四", "五", "六"}));
    // Title and author stay on each page, and four verses fill it. The fourth verse starts at 12 s
    // and the fifth, at 14 s, turns the page.
    EXPECT_EQ(textAt(*view, 12000), "题人一二三四");
    EXPECT_EQ(textAt(*view, 14000), "题人五六");
    EXPECT_TRUE(shows("五") && !shows("四"));
    // Going back to 0 must rebuild the first page, not just change the current line.
    EXPECT_EQ(textAt(*view, 0), "题人一二三四");
    EXPECT_TRUE(shows("四") && !shows("五"));
    EXPECT_EQ(view->getCurStringOneLine(), "题");
}

TEST_F(SubtitlesTest, APoemsLongTitleSlidesToItsEndAndComesBack) {
    const auto fitting = open<GuShiKscSprite>(lrcOf({"春晓", "人", "一"}), 300);
    const auto view = open<GuShiKscSprite>(lrcOf({"黄鹤楼送孟浩然之广陵", "人", "一"}), 300);
    const auto& title = dynamic_cast<QvTextField&>(*view->childAt(0));
    double leftmost = 0;
    // No time passes between these updates, so the slide advances by calls to update().
    for (int frame = 0; frame < 200; ++frame) {
        fitting->update(0);
        view->update(0);
        leftmost = std::min(leftmost, title.x());
    }
    EXPECT_EQ(fitting->childAt(0)->x(), -10);
    // At its furthest the title's right end stands 30 pixels inside the view's width of 300.
    EXPECT_NEAR(leftmost + title.textWidth(), 300 - 30, 2);
    // The way back depends on time: after this pause a single update puts the title at its
    // starting place.
    wait(1100);
    view->update(0);
    EXPECT_EQ(title.x(), 8);
}

TEST_F(SubtitlesTest, RunningTextKeepsItsPunctuationAndScrollsInStepWithTheLine) {
    const auto view = open<GsKscSprite>(lrcOf({"一二，三四。五六，七八。"}), 190, 150);
    // The only line starts at 2 s and has no successor to end it, so the total time supplies its
    // end.
    view->setTotaltime(8000);
    EXPECT_EQ(textAt(*view, 1000), "一二，");
    EXPECT_EQ(textAt(*view, 6000), "三四。");
    // The third of the four rows is the last one reported, even at the very end.
    EXPECT_EQ(textAt(*view, 8000), "五六，");
}

TEST_F(SubtitlesTest, AFileWithoutATimedLineIsReportedAsNoneAsAMissingOneIs) {
    for (const Bytes& file : {Bytes(""), Bytes("null"), Bytes(R"({"bandu_info": []})"),
                              Bytes("[ti:春晓]\n[ar:孟浩然]"), Bytes()}) {
        // The braces open all four kinds of view before the loop body runs, so each file gives
        // four reports.
        for (const Ref<KscSprite>& view :
             std::initializer_list<Ref<KscSprite>>{open<KscSprite>(file), open<GuoXueKscSprite>(file),
                                                   open<GuShiKscSprite>(file), open<GsKscSprite>(file)})
            EXPECT_EQ(textAt(*view, 1000) + view->getCurStringOneLine(), "");
        // Taking the list out also empties it for the next file.
        EXPECT_EQ(std::exchange(reports, {}), QList<bool>(4, false));
    }
    EXPECT_EQ(driver().texts().join(""), "");
}

TEST_F(SubtitlesTest, PicturesComeAfterTheirTimeAndFadeInOverTheOneBefore) {
    constexpr Argb kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
    const auto png = [this](Argb color) {
        // The same file serves for each colour, as its bytes are read back before the next call
        // overwrites it.
        make<Bitmap>(4, 4, color)->savePng(home.filePath("p.png"));
        return *Files::read(home.filePath("p.png"));
    };
    const QString archive = home.filePath("pictures.zip");
    Files::write(archive, Zip::pack({{"img.ksc", lrcOf({"r.png", "b.png", "gone.png", "bad.png"})},
                                     {"r.png", png(kRed)},
                                     {"b.png", png(kBlue)},
                                     {"bad.png", "no picture"}}));
    const auto view = make<MediaImageUI>(16, 9);
    view->load(archive);
    // The default of one second lets a fade finish, so that the pixel shows a settled picture; a
    // shorter wait catches it on the way.
    const auto colorAt = [&](int time, int later = 1000) {
        view->update(time);
        wait(later);
        const auto shot = make<Bitmap>(16, 9);
        shot->draw(*view);
        return shot->pixel(8, 4);
    };
    EXPECT_EQ(colorAt(0), kRed);
    // At exactly 4000 the second picture is not yet due: it comes after its time, unlike a line of
    // text.
    EXPECT_EQ(colorAt(4000), kRed);
    const Argb between = colorAt(5000, 200);
    // Red and blue are both present at full opacity, so the new picture is blended over the old
    // one and not over nothing.
    EXPECT_TRUE((between & 0xFF0000) && (between & 0xFF) && between >> 24 == 0xFF) << std::hex << between;
    // The entries at 6 s and 8 s name a missing and an unreadable picture; both leave the blue one
    // standing.
    for (const int time : {5000, 7000, 9000})
        EXPECT_EQ(colorAt(time), kBlue) << time;
    EXPECT_EQ(colorAt(3000), kRed);
}
