/*
 * Plays songs, poems, stories and readings without sound in the media player, and checks the line,
 * the text in front, the buttons and the background music as keys, faults and pauses act on them.
 * Items come from the catalogue, and helpers replace their files by short tones with three timed
 * lines or delete them to force a download. Everything is read through view(), which needs a video
 * scene to exist, so a test opens a player first and usually ends it with leave(). Server faults
 * stay set until they are changed, so their order within a test matters.
 */
#include "dataserver/model/MediaModel.h"
#include "dataserver/model/OrganizateModel.h"
#include "frame/Installation.h"
#include "frame/ui/dialog/BaseDialog.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "frame/utils/BgSoundPlayer.h"
#include "media/Decrypt.h"
#include "media/app/VideoScene.h"
#include "media/ui/TextShowModeAlert.h"
#include "practice/app/FillInScene.h"
#include "support/Marks.h"
#include "support/Tone.h"
#include "support/Walks.h"

#include <QJsonObject>

namespace {

/// Longer than the control bar, the banner and a toast stay.
constexpr int kQuiet = 5000;
// The time between the end of the sound and the move to the next item, as the long-press test
// measures it.
constexpr int kEndDelay = 3000;

/// Opens any scene the way that the tests and the read-along dialogs are opened.
struct StudyingPlayer : VideoScene {
    using VideoScene::VideoScene;
    // Lends out the player's own way of opening a scene, which pauses the item and takes it up
    // again when the scene closes.
    void open(const Ref<BaseScene>& scene) { study(_banduDialog, scene); }
};

/// Ends before it enters, as a read-along dialog with nothing to offer does.
struct EmptyDialog : BaseDialog {
    void load() override {
        _eventInfo = -1;
        endScene();
    }
};

} // namespace

class MediaPlayerTest : public WalkTest {
protected:
    static BaseMediaSprite& view() { return BaseScene::getScene<VideoScene>()->mediaView(); }
    // Empty while no item is set, which is the case until a download has succeeded or failed.
    static QString title() { return view().curMediaInfo() ? view().curMediaInfo()->tname() : ""; }
    static Ref<MediaInfo> item(const QString& title) {
        return MediaModel::getInstance().getMediaInfoByName(title);
    }

    /// A catalogue item whose files are replaced: a tone, a line every two seconds and no pictures.
    static Ref<MediaInfo> shortItem(const QString& title, int seconds = 6) {
        const auto media = item(title);
        // The sound runs 200 ms over the whole seconds: the default of 6 gives 6200 ms. The
        // subtitles stay the same for any length, so the third line lasts from second 4 to the
        // end.
        Files::write(media->getDataUrl(), toneMp3(seconds * 1000 + 200));
        Files::write(media->getKscUrl(), "[00:00.00]甲\n[00:02.00]乙\n[00:04.00]丙");
        Files::remove(media->getDataZipUrl());
        return media;
    }

    static Ref<MediaInfo> absentItem(const QString& title) {
        const auto media = item(title);
        // The pictures are left in place; only the sound and the subtitles have to be fetched
        // again.
        Files::remove(media->getDataUrl());
        Files::remove(media->getKscUrl());
        return media;
    }

    template <class Player = VideoScene>
    Player* play(const QList<Ref<MediaInfo>>& items, int index = 0) {
        const auto player = make<Player>(items, index);
        player->startScene();
        wait(kPause);
        return player;
    }

    /// Opens a reading that has no audio.
    void read(int type, const QString& content, int id = 9000, const QString& title = "<b>题目</b>") {
        // The id must not be one of the catalogue, or the player would open that item in place of
        // the reading. The markup in the default title is there to be shown as plain characters.
        OrganizateModel::addReadInfo(
            {{"ydid", id}, {"title", title}, {"author", "作者"}, {"data", content}, {"type", type}});
        make<VideoScene>(QList{OrganizateModel::getReadInfo(id)}, 0)->startScene();
        wait(kPause);
    }

    void untilLine(const QString& line) {
        // A failed wait ends only this helper, so the test that called it goes on and reports its
        // later checks as well.
        ASSERT_TRUE(driver().until([&] { return view().getCurHzStringLine() == line; }))
            << line.toStdString();
    }
    void untilAudioEnds() {
        ASSERT_TRUE(driver().until([] { return !view().isPlaying(); }));
    }
    /// Opens the item while `fault` holds its download up, and the clock goes on, up to the busy dialog.
    void openWhileDownloading(const Ref<MediaInfo>& item, StandIn::Fault fault) {
        // Set before the player opens, so that the fault meets the very first request for the
        // item.
        ASSERT_TRUE(driver().execute("trickle on")->value("ok").toBool());
        server().setFault(fault, "mp3/");
        make<VideoScene>(QList{item}, 0)->startScene();
        wait(kQuiet);
        EXPECT_TRUE(shows("正在下载数据..."));
    }
    /// Presses Back until the player has gone.
    void leave() {
        // Two presses are enough, as the first may only put the control bar away. The check before
        // each one keeps a Back from reaching the scene below the player.
        for (int presses = 0; presses < 2 && BaseScene::existScene<VideoScene>(); ++presses)
            press("back");
        ASSERT_FALSE(BaseScene::existScene<VideoScene>());
    }
};

TEST_F(MediaPlayerTest, ALessonsSongPlaysThroughTheFourModesAndOnToTheNext) {
    logIn();
    openLesson(1, 3);
    openTab(Tab::Reading);
    press("ok");
    until("VideoScene");
    // The background music gives way to an item with sound and must be back once the player has
    // gone.
    EXPECT_FALSE(BgSoundPlayer::isPlaying());
    EXPECT_TRUE(shows("代表已教汉字"));
    EXPECT_TRUE(shows("早上好") && shows("暂停"));
    shot("media-first");
    untilLine("小鸟树上喳喳叫");
    // Pauses on this line, so that the subtitles stay the same while the modes are tried one after
    // another.
    press("ok");
    wait(kQuiet);
    // Index 3 of 小鸟树上喳喳叫 is its fourth character, 上.
    EXPECT_EQ(view().getCurStrPyInfo().value(3), (HzPy{"上", "shàng"}));
    // The subtitles lie in front of the rest of the view.
    auto& line = dynamic_cast<QvTextField&>(*view().children().back()->children().front());
    // One mark for each of the line's seven characters, the blanks included.
    EXPECT_EQ(marksOf(line), "=--=   ");
    shot("media-normal");

    press("up right");
    shot("media-chooser");
    press("ok");
    // In the big mode exactly one text on the screen holds the line.
    EXPECT_EQ(driver().texts().filter("小鸟树上喳喳叫").size(), 1);
    shot("media-big");
    press("up right ok");
    EXPECT_TRUE(shows("老师同学早上好"));
    shot("media-lines");
    press("up right ok");
    shot("media-chooser-pinyin");
    press("up");
    EXPECT_TRUE(shows("zhā"));
    // Each syllable is followed by a space, the last one included.
    EXPECT_EQ(view().getCurHzString(), "xiǎo niǎo shù shàng zhā zhā jiào ");
    shot("media-big-pinyin");
    press("up right ok");
    EXPECT_TRUE(shows("xiǎo niǎo shù shàng zhā zhā jiào"));
    EXPECT_FALSE(shows("小鸟"));
    shot("media-pinyin");

    // Subtitles off stay off through a change of mode.
    press("up left left ok");
    EXPECT_FALSE(shows("xiǎo"));
    press("left ok up");
    EXPECT_FALSE(shows("小鸟"));
    // Turns the subtitles on again and resumes. The song then plays to its end, and the last line
    // waited for belongs to the item after it.
    press("up left ok up ok");
    untilShown("背上书包上学去");
    untilShown("我有一双小小手");
    EXPECT_TRUE(view().isPlaying());
    leave();
    EXPECT_EQ(scene(), "NewStudyScene");
    EXPECT_TRUE(BgSoundPlayer::isPlaying());
}

TEST_F(MediaPlayerTest, AnItemOfEachClassShowsItsLinesInItsOwnWay) {
    struct Case {
        // Holds the item, the line to wait for and the whole text in front at that moment. The
        // line stands alone for 洗手歌 and 小兔找家, together with the line before it for 三人行 and 游子吟,
        // and within the full poem with title and author for 春晓.
        QString title, line, inFront;
    };
    logIn();
    for (const Case& each : std::initializer_list<Case>{
             {"三人行", "必有我师焉", "三人行必有我师焉"},
             {"春晓", "处处闻啼鸟", "春晓孟浩然春眠不觉晓处处闻啼鸟夜来风雨声花落知多少"},
             {"洗手歌", "肥皂泡泡搓一搓", "肥皂泡泡搓一搓"},
             {"游子吟", "意恐迟迟归", "临行密密缝意恐迟迟归"},
             {"小兔找家", "小鸟说我来帮你", "小鸟说我来帮你"},
         }) {
        play({item(each.title)});
        untilLine(each.line);
        EXPECT_EQ(view().getCurHzString(), each.inFront);
        EXPECT_FALSE(view().getCurStrPyInfo().value(0).py.isEmpty());
        wait(1500);
        shot("media-" + each.title);
        leave();
    }
}

TEST_F(MediaPlayerTest, AStoryWithoutAudioIsScrolledByHand) {
    logIn();
    // Subtitles switched off must not hide a text that has no sound, since the text is all there
    // is.
    Global::setSubtitleOnOffMode(false);
    openLesson(9, 1);
    openTab(Tab::Reading);
    press("ok");
    until("VideoScene");
    EXPECT_TRUE(shows("-- 2/3 --"));
    // With no sound to play, the background music goes on.
    EXPECT_TRUE(BgSoundPlayer::isPlaying());
    wait(kQuiet);
    shot("media-read-story");
    const QString firstRow = view().getCurHzStringLine();
    press("down ok");
    EXPECT_EQ(view().getCurHzStringLine(), "早上，我自己起床。");
    // OK does not bring up the control bar here, as there is nothing to pause.
    EXPECT_FALSE(shows("上一个"));
    press("up");
    EXPECT_EQ(view().getCurHzStringLine(), firstRow);

    press("up right ok");
    EXPECT_EQ(toast(), "当前文本不支持此模式");
    EXPECT_TRUE(heard("wrongSou01"));
    shot("media-chooser-disabled");
    // A single Back takes the player away together with the open chooser.
    press("back");
    EXPECT_EQ(scene(), "NewStudyScene");
    EXPECT_FALSE(TextShowModeAlert::getTopAlert());
}

TEST_F(MediaPlayerTest, APageMarkOfAStoryIsNeverPartOfItsTextOrOfATest) {
    logIn();
    // The second page does not begin on a line of its own.
    read(ReadingText::Story, "小猫钓鱼。它很高兴。#P#小狗看书。\n#P#小鸟唱歌。");
    EXPECT_TRUE(shows("-- 2/3 --"));
    shot("media-read-pages");
    // The mark #P# splits the text wherever it stands, with or without a line break before it, and
    // appears in none of the parts.
    EXPECT_EQ(view().getStringAll(), QStringList({"小猫钓鱼。它很高兴。", "小狗看书。", "小鸟唱歌。"}));
    EXPECT_EQ(view().getCurHzStringLine(), "小猫钓鱼。它很高兴。");
    EXPECT_EQ(view().getCurHzString(), "小猫钓鱼。它很高兴。小狗看书。小鸟唱歌。");

    press("left");
    until("HzTest1Scene");
    // The question takes the first sentence without its full stop.
    EXPECT_EQ(BaseScene::getScene<FillInScene>()->question().sentence(), "小猫钓鱼");
    press("back");
    press("right");
    until("BanduDialog");
    // The page marks are drawn with dashes, so a single dash anywhere would mean that one had
    // slipped into the texts.
    EXPECT_FALSE(driver().texts().join("").contains('-'));
}

TEST_F(MediaPlayerTest, EveryKindOfReadingOffersItsOwnPassageAndReachesItsLastLine) {
    // Down moves a song or rhyme by one line. A poem shows title, author and four lines and also
    // moves by one, from 一二三四 to 二三四五. A verse shows three lines and moves by two, from 一二三 to
    // 三四五.
    const std::tuple<int, QString, QString> cases[] = {
        {ReadingText::Song, "一，", "二"},
        {ReadingText::Rhyme, "一，", "二"},
        {ReadingText::Poem, "<b>题目</b>作者一二三四", "<b>题目</b>作者二三四五"},
        {ReadingText::Verse, "一二三", "三四五"},
        {ReadingText::Classic, "一", "三"},
    };
    logIn();
    for (const auto& [type, first, afterDown] : cases) {
        read(type, "一，\r\n二\r\n三\r\n四\r\n五\r\n六");
        EXPECT_TRUE(shows("<b>题目</b>"));
        EXPECT_EQ(view().getCurHzString(), first);
        EXPECT_EQ(view().getStringAll().size(), 6);
        shot(QString("media-read-%1").arg(type));
        press("down");
        EXPECT_EQ(view().getCurHzString(), afterDown);
        // Makes five Downs in all, and the last full view is the limit. Of six lines, a poem
        // showing four stops with 三 on top (6 - 4 = 2 lines passed), and a verse showing three
        // stops with 四.
        press("down down down down");
        EXPECT_EQ(view().getCurHzStringLine(), type == ReadingText::Poem  ? "三"
                                               : type > ReadingText::Poem ? "四"
                                                                          : "六");
        Global::setPyOnOffMode(true);
        press("left");
        EXPECT_EQ(toast(), "这里没有测试题哦");
        press("right");
        EXPECT_EQ(toast(), "没有可学习的拼音");
        leave();
    }
}

TEST_F(MediaPlayerTest, AReadingWithTheIdOfACatalogueItemPlaysThatAsRunningText) {
    logIn();
    Global::setTextShowMode(TextShowModeAlert::TS_MODE_BIG);
    const auto story = shortItem("小兔找家");
    // Written after shortItem(), which puts its own three lines there. One timed line now holds
    // several sentences, and the first two pieces, up to 天黑了，, are shown together.
    Files::write(story->getKscUrl(), "[00:00.00]小白兔在山上玩。天黑了，它找不到家了。");
    // The reading itself has no text, so whatever appears must come from the catalogue item with
    // the same id.
    read(ReadingText::Story, "", story->_avid);
    EXPECT_TRUE(view().isPlaying());
    EXPECT_EQ(view().getCurHzString(), "小白兔在山上玩。天黑了，");
    shot("media-running-text");
}

TEST_F(MediaPlayerTest, ALongTitleScrollsToItsEndRestsAndStartsAgain) {
    logIn();
    read(ReadingText::Song, "一", 9000, QString("很长的题目").repeated(6));
    const TextField* field =
        BaseUI::getTextField(dynamic_cast<Container*>(view().children().back().get()), "title");
    ASSERT_TRUE(field && field->maxScrollH() > 0);
    ASSERT_TRUE(driver().until([&] { return field->scrollH() == field->maxScrollH(); }));
    // The title is still at its end after 2900 ms, and 300 ms later it has started again and moved
    // only a little. The rest therefore lasts about three seconds.
    wait(2900);
    EXPECT_EQ(field->scrollH(), field->maxScrollH());
    wait(300);
    EXPECT_GT(field->scrollH(), 0);
    EXPECT_LT(field->scrollH(), 20);
}

TEST_F(MediaPlayerTest, TheRhymeOfAPinyinOffersTheWholeRhymeInPlaceOfTheLine) {
    logIn();
    const auto readAlong = [this](const QString& py) {
        make<PyTyVideoScene>(QList{item("小白兔抱白菜")}, 0, py)->startScene();
        wait(kQuiet);
        press("right");
    };
    // No character of the rhyme goes with this pinyin, so there is nothing to open and the item
    // must play on.
    readAlong("none");
    EXPECT_EQ(toast(), "没有可学习的汉字");
    EXPECT_TRUE(view().isPlaying());
    leave();

    for (const bool pinyin : {false, true}) {
        Global::setPyOnOffMode(pinyin);
        readAlong("b");
        EXPECT_EQ(scene(), pinyin ? "PyBanduDialog" : "BanduDialog");
        EXPECT_FALSE(view().isPlaying());
        // The third line has not been reached yet when the key is pressed, so its character shows
        // that the whole rhyme is offered.
        EXPECT_TRUE(driver().texts().contains(pinyin ? "bāng" : "帮")) << "from the third line";
        press("back");
        EXPECT_TRUE(view().isPlaying());
        leave();
    }
}

TEST_F(MediaPlayerTest, AStorysPictureChangesTogetherWithItsLine) {
    logIn();
    play({item("小兔找家")});
    // The last child of the last layer is looked up once and followed through all three lines, so
    // each change of picture must fade in that same element.
    const auto& pictures = *BaseUI::getMovieClip(dynamic_cast<Container*>(view().childAt(0)), "mc_img");
    const Element& picture = *pictures.children().back()->children().back();
    for (const char* line : {"天黑了它找不到家了", "小鸟说我来帮你", "月亮说我来给你照路"}) {
        untilLine(line);
        // Soon enough after the line to catch the fade still running; a picture that changed too
        // early would already be opaque.
        wait(100);
        EXPECT_LT(picture.alpha(), 1) << "it is fading in under " << line;
    }
}

TEST_F(MediaPlayerTest, TheLoopButtonDecidesWhatFollows) {
    logIn();
    // Tones of a minute keep an item from ending by itself while the buttons are tried. Play
    // begins at index 2, the last item, so Next wraps to the first and Previous wraps back.
    play({shortItem("早上好", 60), shortItem("小雨点", 60), shortItem("四季歌", 60)}, 2);
    press("right ok");
    EXPECT_EQ(title(), "早上好");
    press("left left ok");
    EXPECT_EQ(title(), "四季歌");

    press("right right right ok left");
    EXPECT_EQ(Global::getLoopType(), 1);
    press("ok");
    EXPECT_EQ(title(), "四季歌");
    // In mode 1 Next starts the same item from the beginning.
    EXPECT_EQ(view().getCurTime(), 0);

    press("right ok left");
    QSet<QString> drawn;
    for (int draw = 0; draw < 20; ++draw) {
        press("ok", 200);
        drawn.insert(title());
    }
    // Twenty random draws from three items are expected to hit each one at least once.
    EXPECT_EQ(drawn.size(), 3);

    // The next mode plays in order and does not wrap: Previous stops at the first item, and the
    // third Next goes past the last and closes the player.
    press("right ok left left left ok ok ok");
    EXPECT_TRUE(shows("顺序播放"));
    EXPECT_EQ(title(), "早上好");
    press("right right ok ok ok");
    EXPECT_EQ(scene(), "MainScene");

    play({shortItem("早上好", 2)});
    // In this mode a single item that ends by itself closes the player as well.
    until("MainScene");
    play({shortItem("早上好")});
    press("right right ok");
    // One more change leads back to mode 0, so the button goes round through four modes.
    EXPECT_EQ(Global::getLoopType(), 0);
}

TEST_F(MediaPlayerTest, LongPressesSeekAndTheBarGoesByItself) {
    logIn();
    play({shortItem("数一数", 30), shortItem("早上好")});
    // Pauses the item and puts the bar away, so that a change of position can only come from the
    // seeking.
    press("ok back");
    EXPECT_FALSE(view().isPlaying());
    const auto pressLong = [this](Key key, int downs) {
        // Repeated downs without an up are what a held key sends, so their number sets the length
        // of the press.
        for (int down = 0; down < downs; ++down)
            driver().down(key);
        driver().up(key);
        wait(100);
    };
    pressLong(Key::Right, 3);
    EXPECT_FALSE(view().isPlaying());
    pressLong(Key::Right, 6);
    EXPECT_EQ(view().getCurTime(), 6);
    // The third line begins at second 4 and nothing follows it, so it is the one shown at second
    // 6.
    EXPECT_TRUE(shows("丙") && shows("00:06") && shows("00:30") && shows("暂停"));
    shot("media-bar");
    // More steps than there are seconds to go back; the position stops at the start, on the first
    // line.
    pressLong(Key::Left, 20);
    EXPECT_TRUE(shows("甲"));
    // With the 100 ms waited above, the bar is still there after 3.8 seconds and gone after 4.2.
    wait(3700);
    EXPECT_TRUE(shows("暂停"));
    wait(400);
    EXPECT_FALSE(shows("暂停"));
    press("down");
    EXPECT_EQ(toast(), "长按左键快退，长按右键快进");

    // In the end delay OK does not restart the item, but winding back keeps it.
    pressLong(Key::Right, 30);
    untilAudioEnds();
    press("ok");
    EXPECT_FALSE(view().isPlaying());
    // Winding back within the end delay calls off the move to the next item, so a whole further
    // delay may pass. When the sound ends again the delay starts afresh: 200 ms before its end the
    // title is the old one, 200 ms after it the new one.
    pressLong(Key::Left, 8);
    wait(kEndDelay);
    EXPECT_EQ(title(), "数一数");
    untilAudioEnds();
    wait(kEndDelay - 200);
    EXPECT_EQ(title(), "数一数");
    wait(400);
    EXPECT_EQ(title(), "早上好");
}

TEST_F(MediaPlayerTest, AMissingItemIsDownloadedAndAFailureLeavesTheKeysOn) {
    logIn();
    const auto song = absentItem("四季歌");
    for (const auto fault : {StandIn::Fault::Refuse, StandIn::Fault::CutShort, StandIn::Fault::Stall,
                             StandIn::Fault::Nonsense}) {
        server().setFault(fault, "mp3/");
        make<VideoScene>(QList{song}, 0)->startScene();
        EXPECT_TRUE(shows("正在下载数据..."));
        shot("media-download");
        // The item is set only once the attempt is over, so this waits for the fault to have had
        // its effect.
        ASSERT_TRUE(driver().until([] { return view().curMediaInfo(); }));
        wait(kPause);
        EXPECT_EQ(toast(), "数据下载失败");
        EXPECT_EQ(view().getCurHzString(), "暂无字幕");
        // The player stays open without sound or subtitles, and leave() proves that Back still
        // works.
        EXPECT_FALSE(view().loadOkFlg());
        leave();
    }
    server().setFault(StandIn::Fault::None);
    play({item("早上好"), song});
    press("right");
    // Sent to the driver without a pause, so that the busy dialog is seen before the download is
    // done.
    driver().press(Key::Ok);
    EXPECT_EQ(scene(), "WaitingDlg");
    shot("media-download-next");
    untilShown("夏天青蛙跳出来");
    EXPECT_EQ(scene(), "VideoScene");
}

TEST_F(MediaPlayerTest, BackLeavesADownloadThatTricklesAndOneThatNeverEndsIsRefused) {
    logIn();
    const auto song = absentItem("四季歌");
    openWhileDownloading(song, StandIn::Fault::Trickle);
    // One Back is enough here, because the item has not started and no control bar is open.
    press("back");
    EXPECT_EQ(scene(), "MainScene");

    server().setFault(StandIn::Fault::Endless, "mp3/");
    make<VideoScene>(QList{song}, 0)->startScene();
    ASSERT_TRUE(driver().until([this] { return toast() == "数据下载失败"; }));
    leave();
    // What arrived before the download was refused must not pass for a file of the item.
    EXPECT_FALSE(song->existData());

    server().setFault(StandIn::Fault::None);
    driver().execute("trickle off");
    play({song});
    untilShown("夏天青蛙跳出来");
}

TEST_F(MediaPlayerTest, AnotherHideOfTheBusyDialogLetsTheDownloadGoOn) {
    logIn();
    const auto song = absentItem("四季歌");
    openWhileDownloading(song, StandIn::Fault::Stall);
    // As the start's data update does when it ends.
    WaitingDlg::hide();
    EXPECT_EQ(scene(), "VideoScene");
    // Lifting the fault lets the download finish; it had gone on although its dialog was closed
    // from elsewhere.
    server().setFault(StandIn::Fault::None);
    driver().execute("trickle off");
    untilShown("夏天青蛙跳出来");
    EXPECT_TRUE(song->existData());
}

TEST_F(MediaPlayerTest, ATaggedSongWithoutTimedLinesPlaysWithoutAFetchOnlineAndOffline) {
    logIn();
    const auto song = item("四季歌");
    const QByteArray tagged = taggedMp3(300'000, 6000);
    // The online round must come first, since the refusal stays set once it is made. With two
    // kinds of sound and three kinds of subtitles, each round plays six combinations.
    for (const bool online : {true, false}) {
        if (!online)
            server().setFault(StandIn::Fault::Refuse);
        // The sound is tried both plain and enciphered for this installation, and both must be
        // recognised behind their tag.
        for (const QByteArray& audio : {tagged, Decrypt::encipher(Installation::current().cipher, tagged)}) {
            for (const QByteArray& lines :
                 {QByteArray(), QByteArray(R"({"bandu_info": []})"), QByteArray("[ti:四季歌]\n")}) {
                SCOPED_TRACE(lines.toStdString());
                Files::write(song->getDataUrl(), audio);
                Files::write(song->getKscUrl(), lines);
                Files::remove(song->getDataZipUrl());
                server().takeRequests();
                play({song});
                EXPECT_TRUE(server().takeRequests().filter("mp3/").isEmpty());
                EXPECT_TRUE(view().isPlaying());
                EXPECT_TRUE(shows("暂无字幕"));
                leave();
                // The subtitle file must be as it was written, neither replaced nor removed for
                // having no lines.
                EXPECT_EQ(Files::read(song->getKscUrl()), lines);
            }
        }
    }
}

TEST_F(MediaPlayerTest, WithoutWifiNothingIsDownloaded) {
    // Both options are set before the login, so that the application starts with them.
    options.android = true;
    options.wifi = false;
    logIn();
    server().takeRequests();
    play({absentItem("四季歌")});
    EXPECT_TRUE(shows("暂无字幕"));
    EXPECT_TRUE(server().takeRequests().filter("mp3/").isEmpty());
    leave();
}

TEST_F(MediaPlayerTest, BrokenFilesNeverTrapTheRemote) {
    logIn();
    // They are fetched again, and the server has none.
    server().setFault(StandIn::Fault::Refuse, "mp3/");
    const auto song = shortItem("早上好");
    Files::write(song->getDataZipUrl(), "PK broken");
    for (const QByteArray audio : {"", "\x02", "<html>no sound</html>"}) {
        Files::write(song->getDataUrl(), audio);
        play({song, shortItem("小雨点")});
        // What is not audio counts as missing, and stays until a fresh copy that is comes.
        EXPECT_EQ(Files::read(song->getDataUrl()), audio);
        EXPECT_FALSE(view().isPlaying());
        // A held key and ordinary ones must do no harm without sound, and Next must still reach
        // the item after it.
        hold("right");
        press("ok right ok");
        EXPECT_EQ(title(), "小雨点");
        leave();
    }

    // An item that the catalogue has lost brings no layout.
    song->_avid = -7;
    play({song});
    press("ok down up left");
    press("back");
    EXPECT_EQ(scene(), "MainScene");
}

TEST_F(MediaPlayerTest, NothingPlaysWhileTheApplicationIsInTheBackground) {
    logIn();
    play({shortItem("数一数"), shortItem("早上好")});
    wait(2000);
    driver().deactivate();
    wait(kQuiet);
    driver().activate();
    wait(100);
    // Two seconds were played before the break, and the five in the background must not be added
    // to them.
    EXPECT_EQ(view().getCurTime(), 2);
    EXPECT_TRUE(view().isPlaying());
    EXPECT_FALSE(BgSoundPlayer::isPlaying());

    // Goes to the background within the end delay. That time is longer than the delay, yet the
    // next item may start only when the application is in front again.
    untilAudioEnds();
    driver().deactivate();
    wait(kQuiet);
    EXPECT_FALSE(view().isPlaying());
    driver().activate();
    wait(kPause);
    EXPECT_EQ(title(), "早上好");
}

TEST_F(MediaPlayerTest, AStudySceneHoldsTheItemAndTheNextOneBack) {
    logIn();
    auto* player = play<StudyingPlayer>({shortItem("数一数"), shortItem("早上好")});
    player->open(make<BaseDialog>());
    // Coming back to the front must not resume the item while a study scene still lies over it.
    driver().deactivate();
    driver().activate();
    EXPECT_FALSE(view().isPlaying());
    press("back");
    EXPECT_TRUE(view().isPlaying());

    // A scene that ends before it enters must leave the item as it was, playing or paused. The OK
    // at the end of each round toggles it: first to pause for the second round, then to play on
    // for the wait below.
    for (const bool playing : {true, false}) {
        player->open(make<EmptyDialog>());
        EXPECT_EQ(view().isPlaying(), playing);
        press("ok");
    }

    untilAudioEnds();
    player->open(make<BaseDialog>());
    // Longer than the end delay, so the next item would have started if the study scene did not
    // hold it back. It follows as soon as the scene is closed.
    wait(kQuiet);
    EXPECT_EQ(title(), "数一数");
    press("back");
    EXPECT_EQ(title(), "早上好");
}
