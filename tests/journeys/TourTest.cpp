#include "frame/Installation.h"
#include "frame/ui/Global.h"
#include "frame/utils/FocusUtil.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/SceneClasses.h"
#include "support/Walks.h"

namespace {

/// The hand may hide no more of what it points at than this.
constexpr double kMostHidden = 0.1;
/// A pixel of the target counts when it is at least this opaque.
constexpr Argb kOpaqueEnough = 128;

/// What is wrong with the texts on the screen, one line for each field: a character that runs past its box,
/// a line that a box cuts off, or a whole text that lies off the screen while its box shows.
void noteTextFaults(const Element& element, const Matrix& matrix, const QRectF& window, QStringList& faults) {
    const auto* field = dynamic_cast<const TextField*>(&element);
    if (field && !field->input() && !field->text().trimmed().isEmpty()) {
        const QString& text = field->text();
        const bool cutsTidily = field->overflow() != Overflow::Clip;
        int shown = 0;
        int cut = 0;
        int outside = 0;
        int offScreen = 0;
        for (int index = 0; index < text.size(); ++index) {
            if (text[index].isSpace() || text[index].isLowSurrogate())
                continue;
            const auto box = field->characterBox(index);
            if (!box) {
                cut += !cutsTidily;
                continue;
            }
            ++shown;
            if (field->overflow() != Overflow::Visible &&
                !field->bounds().adjusted(-1, -1, 1, 1).contains(*box))
                ++outside;
            offScreen += !window.intersects(matrix.map(*box));
        }
        const bool boxShows = window.intersects(matrix.map(field->bounds()));
        if (cut || outside || (boxShows && shown && offScreen == shown)) {
            faults += QString("\"%1\": %2 cut off, %3 past the box, %4 of %5 off the screen")
                          .arg(text.left(24))
                          .arg(cut)
                          .arg(outside)
                          .arg(offScreen)
                          .arg(shown);
        }
    }
}

/// A focused control, the hand, or what the hand points at, that shows in part while the rest of it lies off
/// the screen; and a hand that hides the middle of what it points at. A control shows its focus in its second
/// state.
void noteFocusOffScreen(const Element& element, const Matrix& matrix, const QRectF& screen,
                        QStringList& faults) {
    const auto* clip = dynamic_cast<const MovieClip*>(&element);
    const bool focusedControl =
        clip && clip->totalFrames() == 2 && clip->currentFrame() == 2 && !clip->playing();
    const bool marker = &element == FocusUtil::_focusObj.get() || FocusUtil::isFocus(&element);
    if (!focusedControl && !marker)
        return;
    const QRectF box = matrix.map(element.bounds());
    if (box.intersects(screen) && !screen.adjusted(-1, -1, 1, 1).contains(box)) {
        faults += QString("\"%1\" at %2,%3 %4x%5")
                      .arg(element.name())
                      .arg(box.x())
                      .arg(box.y())
                      .arg(box.width())
                      .arg(box.height());
    }
    if (&element == FocusUtil::_focusObj.get() && FocusUtil::_target) {
        const Container& target = *FocusUtil::_target;
        if (box.contains(target.displayMatrix().map(target.bounds()).center()))
            faults += QString("the hand hides the middle of what it points at");
    }
}

/// The share of what the hand points at that the hand hides: of the pixels that the target draws without
/// the hand, those that the hand paints over.
double handCover() {
    const Ref<Element> hand = FocusUtil::_focusObj;
    const Ref<Container> target(FocusUtil::_target.get());
    if (!hand || !target || !hand->showing() || hand->parent() != target.get())
        return 0;
    hand->setVisible(false);
    const QRect box = target->bounds().toAlignedRect();
    const auto draw = [&] {
        auto picture = make<Bitmap>(box.width(), box.height());
        picture->draw(*target, Matrix::translation(-box.x(), -box.y()));
        return picture;
    };
    const auto bare = draw();
    hand->setVisible(true);
    const auto covered = draw();
    int drawn = 0;
    int hidden = 0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            if (bare->pixel(x, y) >> 24 < kOpaqueEnough)
                continue;
            ++drawn;
            hidden += covered->pixel(x, y) != bare->pixel(x, y);
        }
    }
    return drawn ? static_cast<double>(hidden) / drawn : 0;
}

} // namespace

/// One walk through the whole player with the remote. `scripts/tour` keeps its screenshots.
class TourTest : public WalkTest {
protected:
    /// Presses keys that lead to a scene, and looks at it after `time`.
    void visit(const QString& keys, const QString& name, int time = 0) {
        press(keys);
        until(name);
        wait(time);
        lookAt(name);
    }

    void lookAt(const QString& name) {
        ASSERT_EQ(scene(), name);
        // The first look at a class is the one that is kept.
        if (!visited.contains(name)) {
            shot("tour/" + name);
            QStringList faults;
            Display::root().forEachDrawn(
                [&](const Element& element, const Matrix& matrix, const QRectF& window) {
                    noteTextFaults(element, matrix, window, faults);
                });
            EXPECT_THAT(faults, testing::IsEmpty()) << name.toStdString();
        }
        visited.insert(name);
        lookAtFocus(name);
    }

    /// Every look, not only the first, sees that the focus lies whole on the screen.
    void lookAtFocus(const QString& name) {
        QStringList faults;
        const QRectF screen(QPointF(), Display::root().size());
        Display::root().forEachDrawn([&](const Element& element, const Matrix& matrix, const QRectF&) {
            noteFocusOffScreen(element, matrix, screen, faults);
        });
        const double cover = handCover();
        if (cover > kMostHidden)
            faults += QString("the hand hides %1 % of \"%2\"")
                          .arg(qRound(cover * 100))
                          .arg(FocusUtil::_target->name());
        EXPECT_THAT(faults, testing::IsEmpty()) << name.toStdString();
    }

    void backTo(const QString& name) {
        for (int back = 0; back < 8 && scene() != name; ++back)
            press("back");
        until(name);
    }

    /// The web engine may be missing, and its toast then stands for the page.
    void visitPage(const QString& keys, const QString& name) {
        if (QFile::exists(Device::current().webPlugin))
            return visit(keys, name);
        press(keys);
        EXPECT_EQ(toast(), "无法显示网页");
        visited.insert(name);
    }

    void start();
    void menuPages();
    void characters();
    void readings();
    void activities();
    void pinyin();
    void finderAndLibrary();
    void oldCourse();
    void userCentre();
    void signInAgain();

    QSet<QString> visited;
};

void TourTest::start() {
    server().setNonsense(
        "<r><item id='all'><on>true</on><starttime>2026</starttime><endtime>2027</endtime><url>" +
        server().baseAddress().toUtf8() + "/app/qiko/upload/advert/advert.jpg</url></item></r>");
    awaitStartScreen();
    lookAt("StartScene");
    driver().press(Key::Ok);
    lookAt("WaitingDlg");
    visit("", "CourseSelectDialog", 4000);
    visit("ok", "MainScene", 5000);
    visit("ok", "CourseMainScene");
    visit("up ok", "WeekSelectDialog");
    press("up up ok", 1500);
    backTo("MainScene");
    menuPages();
    press("ok");
    until("CourseMainScene");
}

/// Each page of the main menu with its menu raised.
void TourTest::menuPages() {
    for (int page = 0; page < 4; ++page) {
        press("left", 1500);
        lookAtFocus("MainScene");
    }
}

void TourTest::characters() {
    visit("down ok", "NewStudyScene");
    backTo("CourseMainScene");
    press("up ok");
    visit("down ok", "HzScene", 4000);
    // The hand on the two small buttons, which it must not hide.
    for (const char* key : {"left", "right"}) {
        press(key);
        lookAtFocus("HzScene");
    }
    press("down down");
    visit("right ok", "HzStrokesScene", 1500);
    backTo("HzScene");
    visit("left up ok", "PyBanduStudyScene");
    press("up left");
    lookAtFocus("PyBanduStudyScene");
    backTo("HzScene");
    visit("down ok", "HzVideoScene", 9000);
    visit("up", "FontStory");
    backTo("HzVideoScene");
    hold("down");
    visit("", "LujingSetDlg", 4000);
    visit("down down right ok", "LujingScene");
    visit("down left ok", "LujingHelpScene");
    backTo("CourseMainScene");
}

void TourTest::readings() {
    visit("down ok ok", "VideoScene", 6000);
    untilShown("好朋友");
    visit("right", "BanduDialog");
    visit("ok", "PySelectDlg");
    backTo("VideoScene");
    visit("left", "HzTest1Scene", 1000);
    backTo("VideoScene");
    press("up left left ok up");
    ASSERT_TRUE(Global::pyIsShowOn());
    backTo("NewStudyScene");
    visit("ok", "VideoScene", 9000);
    visit("right", "PyBanduDialog");
    backTo("VideoScene");
    visit("left", "PyTest1Scene", 1000);
    backTo("CourseMainScene");
}

void TourTest::activities() {
    press("up ok up right right down");
    const std::pair<const char*, const char*> cells[] = {
        {"ok", "PracticeScene"},      {"right ok", "ZyzGameScene"}, {"right ok", "GygGameScene"},
        {"right ok", "CycGameScene"}, {"right ok", "YyyGameScene"},
    };
    for (const auto& [keys, name] : cells) {
        visit(keys, name, 2000);
        backTo("NewStudyScene");
    }
    backTo("MainScene");
    // Only today's one card is there to practise, so the review prompt follows it.
    openMenuItem(Page::Practise);
    for (int key = 0; key < 10 && scene() != "TishiDlg"; ++key)
        press("ok right", 1500);
    lookAt("TishiDlg");
    backTo("MainScene");
}

void TourTest::pinyin() {
    openMenuItem(Page::Learn, 3);
    visit("", "PyTableScene");
    visit("ok", "PyScene", 4000);
    visit("ok", "PyVideoScene", 6000);
    visit("up", "PyTalkImageDlg");
    backTo("PyScene");
    visit("up ok", "PyWriteScene", 4000);
    backTo("PyScene");
    visit("right ok", "PyTyVideoScene", 5000);
    backTo("PyScene");
    visit("right ok", "PyExtraScene");
    press("left ok right ok ok ok", 2000);
    hold("down");
    visit("", "PyGroupAnimScene", 2000);
    backTo("PyTableScene");
    visit(QString("down ").repeated(7) + "ok down ok", "PyVideoExplainScene");
    backTo("MainScene");
}

void TourTest::finderAndLibrary() {
    openMenuItem(Page::Learn, 2);
    press(QString("right ").repeated(7) + "ok down down left left ok down down down ok right right right ok");
    lookAt("FindfontPage");
    visit("down ok", "FindHzDlg");
    backTo("MainScene");

    openMenuItem(Page::Read);
    visit("", "DuyiDuScene");
    visit("down down ok", "DuyiDuSearchDlg");
    backTo("DuyiDuScene");
    visit("right right ok", "DuyiDuHelpScene");
    press(QString("up down ").repeated(10), 100);
    lookAt("DownloadScene");
    backTo("MainScene");
}

void TourTest::oldCourse() {
    openMenuItem(Page::Learn);
    visit("up right ok down ok", "StudyMenuScene", 4000);
    visit("ok", "StudyScene");
    visit("menu", "LessonScene");
    backTo("StudyMenuScene");
    visit("down ok", "ReaderScene");
    visit("back down ok", "PinyinScene");
    visit("back down ok", "TeachingDocScene");
    press("up");
    lookAtFocus("TeachingDocScene");
    press("down");
    visitPage("ok", "TeachingDocViewer");
    backTo("MainScene");
}

void TourTest::userCentre() {
    visit("up up ok", "ParentalControlDlg");
    visit("up up up up up", "UserPage");
    visit("right down ok", "SwfFullDlg", 3000);
    visit("back left down left ok", "SpeakSetDlg");
    visitPage("down", "WebScene");
    backTo("UserPage");
    visit("right ok", "LogoutDlg");
    press("left ok");
}

void TourTest::signInAgain() {
    server().setFault(StandIn::Fault::Nonsense, "advert.xml");
    awaitStartScreen();
    const QString code = std::exchange(Installation::current().institutionCode, "111111");
    visit("ok", "SignInDlg", 4000);
    type(code);
    visit("ok down ok", "AdvertShowDlg", 4000);

    server().setNonsense(R"({"version": "1.1.0", "info": "新增十首儿歌。\n修正了几处读音。", "url": ""})");
    server().setFault(StandIn::Fault::Nonsense, "update_demo.bin");
    restart();
    awaitStartScreen();
    visit("ok", "AppUpdateDlg", 4000);
}

TEST_F(TourTest, TheRemoteReachesEverySceneAndNothingIsMissingOrCut) {
    options.android = true;
    start();
    characters();
    readings();
    activities();
    pinyin();
    finderAndLibrary();
    oldCourse();
    userCentre();
    signInAgain();
    const QSet<QString> classes = sceneClasses();
    ASSERT_TRUE(classes.contains("MainScene"));
    EXPECT_THAT((classes - visited).values(), testing::IsEmpty());
}
