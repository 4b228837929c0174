/*
 * Drives the media library by key presses, from the shelf with its tabs and pages through the
 * search dialog to the long key sequences of the help scene, and checks what the screen, the files
 * and the server's request record then show. LibraryTest walks the whole application: its tests
 * log in, open the shelf and read the focused title straight from the scene's cells. Some of them
 * edit the catalogue database from outside, which shows once the shelf reads its titles again.
 * BulkDownloadTest starts the download scene alone against a small site, where run() serves a
 * list, waits for the closing message and leaves.
 */
#include "dataserver/entry/HzInfo.h"
#include "dataserver/model/MediaModel.h"
#include "dataserver/model/RecordModel.h"
#include "dataserver/ui/dialog/DownloadScene.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/LxDataUpdateUtil.h"
#include "media/app/DuyiDuScene.h"
#include "media/app/VideoScene.h"
#include "media/ui/ImageSprite.h"
#include "platform/input/Typing.h"
#include "support/BarePlayerTest.h"
#include "support/SmallSite.h"
#include "support/Tone.h"
#include "support/Walks.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QtEndian>

namespace {

constexpr int kQuick = 50;
// The wipe comes with the thirtieth Menu, so chopping the last five characters ("menu ") leaves 29
// presses, one short of it.
const QString kWipe = QString("menu ").repeated(30);
// Twenty alternating keys are one short of starting the download: the 21st starts it, as the
// resume in the bulk download test shows with its extra "up".
const QString kDownload = QString("up down ").repeated(10);

// Reads the model anew on each call, so the result follows an edit of the catalogue. Class -1
// stands for the tab that lists all classes together.
QStringList titlesOf(int mediaClass) {
    QStringList titles;
    for (const auto& item : MediaModel::getInstance().getMediaList(mediaClass))
        titles << item->tname();
    return titles;
}

const Container* layout() {
    return dynamic_cast<Container*>(BaseScene::getScene<DuyiDuScene>()->childAt(0));
}

/// Null while the focus is not on the shelf.
TextField* focusedTitle() {
    // Cells are named from 1, as "item1", "item2" and so on. A cell shows its focus by standing on
    // frame 2, and hidden cells are passed over because a short page leaves some unused.
    for (int slot = 1; slot <= DuyiDuScene::PAGE_ITEM_MAX; ++slot) {
        const auto* cell = layout()->child<MovieClip>("item" + QString::number(slot));
        if (cell->visible() && cell->currentFrame() == 2)
            return cell->child<TextField>("title_text");
    }
    return nullptr;
}

// Returns void because ASSERT_TRUE needs that. A failure ends only this helper, so the calling
// test is marked as failed but runs on.
void editCatalogue(const QString& statement) {
    SqliteUtil catalogue;
    ASSERT_TRUE(catalogue.open(AppFile::inRoot("", "media_v14.db")) && catalogue.execute(statement));
}

} // namespace

class LibraryTest : public WalkTest {
protected:
    void openLibrary() {
        logIn();
        openMenuItem(Page::Read);
        until("DuyiDuScene");
    }
    void openHelp() {
        openLibrary();
        press("down down right right ok");
        until("DuyiDuHelpScene");
    }
    /// The first Back may only put the control bar away.
    void leavePlayer() {
        // The second Back is sent only if the player is still in front; otherwise it would reach
        // the shelf and leave that too.
        until("VideoScene");
        press("back");
        if (scene() == "VideoScene")
            press("back");
        until("DuyiDuScene");
    }
    // Gives an empty string when no cell has the focus, so that a comparison fails cleanly instead
    // of reading through null.
    static QString focused() { return focusedTitle() ? focusedTitle()->text() : QString(); }
};

TEST_F(LibraryTest, TabsAndPagesWalkTheCatalogue) {
    openLibrary();
    // The classes stand in the order of the tabs, starting one to the right of the tab the library
    // opens on. Each round begins and ends on the tab row: Right changes the tab, Down enters its
    // first item and Up goes back.
    for (const int mediaClass : {0, 3, 5, 2, 4, 1, -1}) {
        press("right down");
        EXPECT_EQ(focused(), titlesOf(mediaClass).first());
        press("up");
    }

    editCatalogue("DELETE FROM av_data_info WHERE avid > 13 AND avid NOT IN (21)");
    // Left goes from the tab of class -1 to that of class 1, which the deletion has emptied. An
    // empty tab counts as page 1 of 0, and OK on it must open nothing.
    press("left down ok");
    EXPECT_TRUE(shows("1 / 0"));
    EXPECT_EQ(scene(), "DuyiDuScene");

    const QStringList titles = titlesOf(-1);
    ASSERT_EQ(titles.size(), 13);
    // Puts the focus on the third item and then on the page button. There OK starts the turning of
    // pages, Up and Down turn them, and a second OK ends it.
    press("up right down left right right down right");
    const struct {
        const char *turns, *page;
        // With six items to a page the place on the shelf is kept: index 2 on page 1 becomes 6 + 2
        // = 8 on page 2. Page 3 holds only index 12, so the focus falls back to the first cell and
        // stays there, giving index 6 on the way back. Turning beyond the first or last page
        // changes nothing.
        int item;
    } steps[] = {{"up", "1 / 3", 2}, {"down", "2 / 3", 8}, {"down down", "3 / 3", 12}, {"up", "2 / 3", 6}};
    for (const auto& step : steps) {
        press(QString("ok %1 ok up").arg(step.turns));
        EXPECT_TRUE(shows(step.page));
        EXPECT_EQ(focused(), titles[step.item]);
        press("down");
    }
}

TEST_F(LibraryTest, APageTurnFindsItsCoversReadyBothWays) {
    openLibrary();
    const auto coversShown = [] {
        int shown = 0, ready = 0;
        for (int slot = 1; slot <= DuyiDuScene::PAGE_ITEM_MAX; ++slot) {
            const auto* cell = layout()->child<MovieClip>("item" + QString::number(slot));
            // Only visible cells count, and of those only the ones that have a cover, so a page
            // that is not full does not fail the comparison.
            const auto* holder = cell->visible() ? cell->child<Container>("image_mc") : nullptr;
            if (const auto* cover = holder ? holder->child<ImageSprite>("imagesp") : nullptr) {
                ++shown;
                ready += cover->isLoaded();
            }
        }
        return std::pair{shown, ready};
    };
    press("down down right ok");
    // Forward to a page never shown, then back to one that was: both turn without waiting for a decode.
    for (const Key turn : {Key::Down, Key::Down, Key::Up}) {
        // The key goes straight to the driver and the covers are counted before the wait. A cover
        // that needed another moment to decode would therefore be seen as not ready.
        driver().press(turn);
        const auto [shown, ready] = coversShown();
        // Without this a page that shows no covers at all would pass, as 0 equals 0.
        EXPECT_GT(shown, 0);
        EXPECT_EQ(ready, shown);
        wait(kPause);
    }
}

TEST_F(LibraryTest, ATitleIsFoundWithTheRemoteAndPlayed) {
    openLibrary();
    press("down down ok");
    until("DuyiDuSearchDlg");
    // From "a": the letters of "jing", then the first candidate of the second page.
    press("left left ok left ok down left left left left left ok up right right right ok", kQuick);
    press("up up left ok right ok", kQuick);
    shot("library-search");
    press("back right ok");
    // The search leaves a single page of results with the match in focus, and the next OK plays it
    // from there.
    EXPECT_EQ(focused(), "静夜思");
    EXPECT_TRUE(shows("1 / 1"));
    press("ok");
    until("VideoScene");
    EXPECT_EQ(BaseScene::getScene<VideoScene>()->mediaView().curMediaInfo()->tname(), "静夜思");
}

TEST_F(LibraryTest, ASearchKeepsToItsTabAndAMissChangesNothing) {
    openLibrary();
    // Right leaves the tab on which the test before finds 静夜思. On the tab of class 0 the same
    // first character must find nothing, and the earlier titles must stay on the shelf.
    press("right down down ok");
    type("静");
    press("ok right ok");
    EXPECT_EQ(toast(), "没有查找到任何内容");
    EXPECT_TRUE(shows("早上好"));
    press("ok");
    EXPECT_EQ(scene(), "DuyiDuSearchDlg");
}

TEST_F(LibraryTest, TheKeypadOffersCommonCharactersFirstAndTheRareOnesOfTitlesToo) {
    openLibrary();
    press("down down ok");
    until("DuyiDuSearchDlg");
    // Neither is a common character; each comes after those of the dictionary.
    for (const QString syllable : {"guan", "mei"}) {
        type(syllable);
        // Counts the full pages before the last one. For example, 10 candidates on pages of 4
        // would give 10 / 4 = 2, so two turns lead to the third page, where the rare characters
        // stand.
        const int pages =
            static_cast<int>(Global::_data->getHzBySpelling(syllable).size()) / Typing::kPageSize;
        press("down left " + QString("ok ").repeated(pages), kQuick);
        EXPECT_TRUE(shows(syllable == "guan" ? "鹳" : "莓"));
        type("1");
    }
    // A single letter offers candidates too, and "nv" and "lue" are the keypad spellings of nü and
    // lüe. value(0) yields an empty string for an empty list, so a missing syllable fails the
    // check without a crash.
    for (const auto& [letters, first] :
         {std::pair{"xiao", "小"}, {"de", "的"}, {"d", "大"}, {"nv", "女"}, {"lue", "略"}})
        EXPECT_EQ(Global::_data->getHzBySpelling(letters).value(0), first);
    const QStringList xi = Global::_data->getHzBySpelling("xi");
    // Characters read exactly "xi" come before those whose syllable only begins with it, such as
    // xiao.
    EXPECT_LT(xi.indexOf("溪"), xi.indexOf("小"));
}

TEST_F(LibraryTest, ALongTitleScrollsThereAndBackAlsoAfterThePlayer) {
    openLibrary();
    // The titles change while the shelf is already open; the Right that follows changes the tab
    // and so brings the new ones in.
    editCatalogue("UPDATE av_data_info SET tname = '很长很长很长的一个题目'");
    press("right down ok");
    leavePlayer();
    const TextField* title = focusedTitle();
    ASSERT_GT(title->maxScrollH(), 0);
    EXPECT_TRUE(driver().until([&] { return title->scrollH() == title->maxScrollH(); }, 10'000));
    // The way back counts as done within 4 of the start, so the check need not catch the exact
    // moment at 0.
    EXPECT_TRUE(driver().until([&] { return title->scrollH() <= 4; }, 10'000));
}

TEST_F(LibraryTest, OnlyTheFocusedLongTitleIsCutAndTheOthersShowWhole) {
    openLibrary();
    editCatalogue("UPDATE av_data_info SET tname = '一年之计在于春'");
    press("right down right");
    const TextField* focusedField = focusedTitle();
    // Proves that the title is too long for its field; otherwise the cells compared below would
    // show nothing about cutting.
    ASSERT_GT(focusedField->maxScrollH(), 0);
    int whole = 0;
    for (int slot = 1; slot <= DuyiDuScene::PAGE_ITEM_MAX; ++slot) {
        const auto* cell = layout()->child<MovieClip>("item" + QString::number(slot));
        const auto* title = cell->child<TextField>("title_text");
        if (!cell->visible() || title == focusedField)
            continue;
        for (int index = 0; index < title->text().size(); ++index) {
            const auto box = title->characterBox(index);
            ASSERT_TRUE(box) << slot;
            // Each character must lie inside the field, with a tolerance of one unit on every
            // side.
            EXPECT_TRUE(title->bounds().adjusted(-1, -1, 1, 1).contains(*box)) << slot << " " << index;
        }
        ++whole;
    }
    // Guards against a loop that skipped nearly every cell and so checked nothing.
    EXPECT_GE(whole, 4);
}

TEST_F(LibraryTest, TheBulkDownloadIsBrokenOffAndResumed) {
    openHelp();
    const QString site = options.site + "/app/qiko/edu_data/";
    const QStringList entries = QString::fromUtf8(*Files::read(site + "file_list.txt")).split('|');
    // Counts the listed files that are not on disk at the moment of the call, which makes it a
    // measure of progress that does not depend on the screen.
    const auto absent = [&] {
        return std::ranges::count_if(
            entries, [](const QString& entry) { return !Files::exists(AppFile::inRoot("", entry)); });
    };
    const auto absentAtFirst = absent();

    // Only alternating keys count. "down up" makes 2, the chopped sequence adds 18 because its
    // first Up repeats the last key, and the next Up repeats again. Left neither counts nor starts
    // the count over, so the Down that follows is the 21st.
    press("down up " + kDownload.chopped(5) + "up left", kQuick);
    EXPECT_EQ(scene(), "DuyiDuHelpScene");
    press("down", 0);
    EXPECT_EQ(scene(), "DownloadScene");
    ASSERT_TRUE(driver().until([&] { return absent() < absentAtFirst; }));
    shot("bulk-download");
    press("back");
    // Empties the record of requests, so that the count at the end covers the resumed download
    // alone.
    server().takeRequests();
    const auto left = absent();
    wait(5000);
    // If everything had arrived before the Back, the unchanged count would not prove that the
    // download had stopped.
    ASSERT_GT(left, 0);
    EXPECT_EQ(absent(), left);

    press(kDownload, kQuick);
    EXPECT_EQ(scene(), "DuyiDuHelpScene");
    press("up");
    untilShown("数据下载完成");
    EXPECT_EQ(absent(), 0);
    // One request for the list and one for each file still absent: what the first run stored is
    // not fetched again.
    EXPECT_EQ(server().takeRequests().size(), left + 1);
}

TEST_F(LibraryTest, AfterAWipeThePlayerRunsOnAndTheNextStartRestoresTheData) {
    openHelp();
    // The paths are taken before the wipe, while the catalogue is sure to have the items.
    const QString pictures = MediaModel::getInstance().getMediaInfoByName("早上好")->getDataZipUrl();
    const QString subtitles = MediaModel::getInstance().getMediaInfoByName("观书有感")->getKscUrl();
    const QStringList files{pictures, subtitles, LxDataUpdateUtil::getDataFile(LxDataUpdateUtil::LX_CY_LAB)};
    // Makes 29 Menu presses and a Left, after which all files must still be there. The Left does
    // not start the count over, so the single Menu that follows completes it.
    press(kWipe.chopped(5) + "left", kQuick);
    EXPECT_TRUE(std::ranges::all_of(files, Files::exists));
    press("menu");
    EXPECT_EQ(toast(), "已清除本地所有数据");
    EXPECT_TRUE(std::ranges::none_of(files, Files::exists));
    // The stored versions go back to 0 along with the files, and the next start brings the files
    // back.
    for (const char* version : {"_dataVersion", "_mediaVersion", "_lxdata_3", "_lxdata_5"})
        EXPECT_EQ(Global::_so->value(version).toInt(), 0) << version;

    const auto studyACharacter = [this](int week) {
        openLesson(week, 0);
        openTab(Tab::Characters);
        press("ok");
        until("HzScene");
        wait(3000);
    };
    press("ok up ok");
    // The item still opens after its data was wiped, and the application can be used without a
    // restart.
    leavePlayer();
    press("back");
    studyACharacter(1);

    restart();
    logIn();
    EXPECT_TRUE(std::ranges::all_of(files, Files::exists));
    studyACharacter(2);
    // One character was studied after the wipe and one after the restart, so the record made in
    // between has survived.
    EXPECT_EQ(RecordModel::getInstance().getDayStudyHzInfo().size(), 2);
}

TEST_F(LibraryTest, AWipeThatFailsSaysSo) {
    openHelp();
    // Not even the superuser can delete by a path that is longer than the system allows.
    const QString deep = ('/' + QString(200, 'd')).repeated(12);
    const QString inside = AppFile::getAppRoot() + deep + "/more", outside = home.filePath("more");
    ASSERT_TRUE(Files::createFolder(outside + deep) && Files::rename(outside, inside));
    press(kWipe, kQuick);
    EXPECT_EQ(toast(), "部分本地数据未能清除");
    // The data version is reset even when some files could not be deleted.
    EXPECT_EQ(Global::getDataVersion(), 0);
    // Moving the tree out again halves its depth, so that both parts can be removed by path.
    Files::rename(inside, outside);
}

class BulkDownloadTest : public BarePlayerTest {
protected:
    void run(const QByteArray& list, const QString& prompt) {
        site.put("bulk/file_list.txt", list);
        // Drops the requests of earlier runs, so that a test reads only those of this one.
        site.server->takeRequests();
        make<DownloadScene>(site.address("bulk/"))->startScene();
        // Compares all the texts on the screen at once, so a leftover message beside the prompt
        // makes the wait fail.
        EXPECT_TRUE(driver().until([&] { return driver().texts().join('\n') == prompt; }))
            << prompt.toStdString();
        const TextField* field = fieldShowing(*BaseScene::_sceneArray.back(), prompt);
        ASSERT_NE(field, nullptr);
        // Measures the bottom of the last character, since a prompt of several lines may begin on
        // the screen and still run off its lower edge.
        const auto last = field->characterBox(static_cast<int>(prompt.size()) - 1);
        EXPECT_TRUE(last && field->y() + last->bottom() <= Global::HEIGHT) << "the prompt lies on the screen";
        press("back");
    }
    // Searches depth first, the element itself before its children, and returns the first field
    // whose whole text matches, or null.
    static const TextField* fieldShowing(const Element& element, const QString& text) {
        if (const auto* field = dynamic_cast<const TextField*>(&element); field && field->text() == text)
            return field;
        for (const auto& child : element.children()) {
            if (const TextField* field = fieldShowing(*child, text))
                return field;
        }
        return nullptr;
    }
    static bool stored(const QString& name) { return Files::exists(AppFile::getAppRoot() + '/' + name); }

    SmallSite site;
};

QByteArray bmp() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer bytes;
    // The image writer opens the buffer itself, as it does with any device that is not open yet.
    image.save(&bytes, "BMP");
    return bytes.data();
}

/// A character pack of six entries, empty but for these.
QByteArray packHolding(const QMap<int, QByteArray>& entries) {
    constexpr int kEntries = 6;
    // A count of 2 bytes is followed by seven offsets of 4 bytes, one more than there are entries,
    // so the data begins at 2 + 28 = 30.
    QByteArray table(2 + 4 * (kEntries + 1), '\0'), data;
    qToLittleEndian<quint16>(kEntries, table.data());
    for (int id = 0; id <= kEntries; ++id) {
        // The offset is written before the entry is appended and so marks its start. The last
        // round has no entry of its own and records the end of the data; equal neighbours mean an
        // empty entry.
        qToLittleEndian<quint32>(table.size() + data.size(), table.data() + 2 + 4 * id);
        data += entries.value(id);
    }
    return table + data;
}

QString failures(int count) {
    return QString("数据下载失败\n有 %1 个文件没有下载成功，请再试一次").arg(count);
}

TEST_F(BulkDownloadTest, GoesOnPastAFailureAndSaysAtTheEndHowManyFailed) {
    for (const QString name : {"a", "sub/b", "d"})
        site.put("bulk/" + name, "x");
    // The empty and blank entries are neither fetched nor counted. Only "c" and "e" are missing
    // from the site, which makes 2, and "d" shows that the run goes on after "c" has failed.
    run("|a| ||sub/b|c|d|e", failures(2));
    EXPECT_TRUE(stored("a") && stored("sub/b") && stored("d"));
    run("", "数据下载完成");
    site.server->setFault(StandIn::Fault::Refuse);
    // When the list itself cannot be fetched there is nothing to count, so the message speaks of
    // the connection instead.
    run("d", "无法连接到服务器");
}

TEST_F(BulkDownloadTest, KeepsWhatPlaysAndReplacesWhatIsNotOfItsKindOnlyByAFreshCopyThatIs) {
    // Five entries need six offsets, so the data begins at 2 + 24 = 26 (0x1a). Entry 0 is "ab"
    // from 26 to 28, entries 1 to 3 are empty, and entry 4 is "c", ending at 29 (0x1d), the length
    // of the whole pack.
    const QByteArray pack =
        QByteArray::fromHex("0500 1a000000 1c000000 1c000000 1c000000 1c000000 1d000000") + "abc";
    const QByteArray page = "<html><body>Please sign in to this network.</body></html>";
    // Each would play; none is to be fetched again.
    const std::pair<const char*, QByteArray> playing[] = {
        {"mp3/eg/tagged.bin", taggedMp3(300'000)},
        {"mp3/eg/padded.bin", QByteArray(3000, 0) + toneMp3(200)},
        {"mp3/eg/empty.ksc", ""},
        {"mp3/eg/none.ksc", R"({"bandu_info": []})"},
        {"mp3/eg/tags.ksc", "[ti:春晓]\n[ar:孟浩然]\n"},
        {"data/0008.bin", packHolding({{HzInfo::JZ_SOUND, taggedMp3(100'000)}, {HzInfo::HZ_IMAGE, bmp()}})},
    };
    QByteArray list = "data/0007.bin|mp3/eg/a.ksc";
    for (const auto& [name, bytes] : playing) {
        Files::write(AppFile::getAppRoot() + '/' + name, bytes);
        list += '|' + QByteArray(name);
    }
    site.put("bulk/data/0007.bin", pack);
    site.put("bulk/mp3/eg/a.ksc", page);
    // What arrives is taken by the same rules.
    for (const auto& [name, bytes] : {playing[0], playing[4]}) {
        site.put(QString("bulk/new/") + name, bytes);
        list += "|new/" + QByteArray(name);
    }
    // Both files exist but are not of their kind, so their mere presence must not keep them from
    // being fetched.
    Files::write(AppFile::getAppRoot() + "/data/0007.bin", "<html>");
    Files::write(AppFile::getAppRoot() + "/mp3/eg/a.ksc", "<html>");
    // The one failure is a.ksc, for which the site delivers a web page instead of subtitles.
    run(list, failures(1));
    // The order follows the list, and none of the six playable files is asked for.
    EXPECT_THAT(site.server->takeRequests(),
                testing::ElementsAre("/bulk/file_list.txt", "/bulk/data/0007.bin", "/bulk/mp3/eg/a.ksc",
                                     "/bulk/new/mp3/eg/tagged.bin", "/bulk/new/mp3/eg/tags.ksc"));
    EXPECT_EQ(Files::read(AppFile::getAppRoot() + "/data/0007.bin"), pack);
    // The page that came is not taken; what was there stays until a copy of its kind comes.
    EXPECT_EQ(Files::read(AppFile::getAppRoot() + "/mp3/eg/a.ksc"), "<html>");
    for (const auto& [name, bytes] : playing)
        EXPECT_EQ(Files::read(AppFile::getAppRoot() + '/' + name), bytes) << name;
    EXPECT_TRUE(stored("new/mp3/eg/tagged.bin") && stored("new/mp3/eg/tags.ksc"));
}

TEST_F(BulkDownloadTest, AnEntryThatLeavesTheRootFails) {
    site.put("escape", "x");
    // The entries climb out at once, climb out after a step inside, and name an absolute path. The
    // site does hold "escape", so a missing file is not what makes the first one fail.
    for (const QString& entry : {QString("../escape"), QString("a/../../escape"), home.path()}) {
        run(entry.toUtf8(), failures(1));
        // The one request is for the list: the entry is turned down before anything is fetched for
        // it.
        EXPECT_EQ(site.server->takeRequests().size(), 1);
    }
    EXPECT_FALSE(stored("../escape"));
}
