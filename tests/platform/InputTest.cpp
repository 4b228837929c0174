/*
 * Feeds pointer strokes, key presses and typed text through Input and checks which elements hear
 * of them and what ends up in a text field. The pointer cases use nested boxes that write down
 * their clicks and pointerOut events. The keypad cases open the on-screen keypad on one field, and
 * listen at the root of the display, where events of the keypad and unclaimed key releases arrive.
 */
#include "platform/input/Input.h"
#include "platform/display/Display.h"
#include "platform/input/Keypad.h"
#include "platform/text/TextField.h"
#include "support/PlatformTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PointerTest : public PlatformTest {
protected:
    // The listeners write "name type" to the shared list, so a single list shows both who heard an
    // event and in what order.
    Container* addBox(Container& parent, const QString& name, const QRectF& rect) {
        Container* box = parent.addNew<Container>();
        box->drawing().fillRect(rect, 0);
        for (const auto type : {PointerEvent::CLICK, PointerEvent::OUT}) {
            box->addEventListener(type, box, [this, name](const Event& event) {
                heard << name + ' ' + QString::fromUtf8(event.type().data(), event.type().size());
            });
        }
        return box;
    }

    QStringList stroke(QPointF from, QPointF to, int milliseconds = 0) {
        Input::pointerMove(from);
        // The move to the starting point may itself send a pointerOut from where the last stroke
        // ended, so the list is emptied only after it.
        heard.clear();
        Input::pointerDown(from);
        Clock::advance(milliseconds);
        Input::pointerMove(to);
        Input::pointerUp(to);
        return heard;
    }

    QStringList heard;
    // The other two boxes are placed inside this one, so it has to be declared first.
    Container* panel = addBox(Display::root(), "panel", {0, 0, 1000, 700});
    Container* left = addBox(*panel, "left", {0, 0, 50, 50});
    Container* right = addBox(*panel, "right", {50, 0, 50, 50});
};

TEST_F(PointerTest, AClickGoesToWhatHoldsBothPressAndRelease) {
    // The click is heard by the box and then by the panel around it.
    EXPECT_THAT(stroke({10, 10}, {20, 20}), ElementsAre("left click", "panel click"));
    // Pressed on the left box and released on the right one, the stroke has only the panel in
    // common, so the panel alone gets the click.
    EXPECT_THAT(stroke({10, 10}, {60, 10}), ElementsAre("left pointerOut", "panel click"));

    // The pressed box is gone before the release, and then nobody gets a click, not even the panel
    // that is still there.
    left->addEventListener(PointerEvent::DOWN, left, [this] { left->removeFromParent(); });
    EXPECT_THAT(stroke({10, 10}, {10, 10}), IsEmpty());
}

TEST_F(PointerTest, AQuickLongStrokeIsASwipe) {
    Display::root().addEventListener(SwipeEvent::SWIPE, panel, [this](const SwipeEvent& swipe) {
        heard << QString("%1,%2").arg(swipe.offsetX).arg(swipe.offsetY);
    });
    // The offsets are whole steps along the longer axis: 300 to the left and 50 down gives -1,0.
    // No click accompanies a swipe.
    EXPECT_THAT(stroke({600, 300}, {300, 350}), ElementsAre("-1,0"));
    EXPECT_THAT(stroke({600, 300}, {650, 600}), ElementsAre("0,1"));
    // The same path as the first, but held for two seconds, counts as a click.
    EXPECT_THAT(stroke({600, 300}, {300, 350}, 2000), ElementsAre("panel click"));
}

class KeypadTest : public PlatformTest {
protected:
    KeypadTest() {
        root.addEventListener(KeyEvent::UP, field.get(), [this] { heard << "keyUp"; });
        root.addEventListener(Keypad::SHOWN, field.get(), [this] { heard << "shown"; });
        root.addEventListener(Keypad::HIDDEN, field.get(), [this] { heard << "hidden"; });
        // The one syllable known here has ten candidates. Splitting at the empty string gives
        // single characters, with empty parts at both ends that have to be skipped.
        Keypad::setCandidateSource([](const QString& pinyin) {
            return QString(pinyin == "ba" ? "八把爸吧巴拔霸坝芭疤" : "").split("", Qt::SkipEmptyParts);
        });
    }

    void open(const InputRules& rules) {
        field->setInput(rules);
        Keypad::focus(field);
    }

    /// A letter for each key: l, r, u, d, o for OK and b for Back.
    static void press(QString letters) {
        const QMap<QChar, Key> keys{{'l', Key::Left}, {'r', Key::Right}, {'u', Key::Up},
                                    {'d', Key::Down}, {'o', Key::Ok},    {'b', Key::Back}};
        // Spaces only group the letters for the reader. Each remaining letter is a whole press,
        // down and up.
        for (const QChar letter : letters.remove(' ')) {
            Input::keyDown(keys[letter]);
            Input::keyUp(keys[letter]);
        }
    }

    Display& root = Display::root();
    Ref<TextField> field = root.addNew<TextField>(TextFormat{.size = 40});
    QStringList heard;
};

TEST_F(KeypadTest, ArrowsAndOkAloneFillInACode) {
    open({.maxLength = 3, .allowed = "0-9a-zA-Z"});
    // Five OKs leave three characters, so two of them add none.
    press("o lo rro uoo");
    EXPECT_EQ(field->text(), "aB2");
    press("llo");
    EXPECT_EQ(field->text(), "aB");
    press("uo");
    EXPECT_FALSE(Keypad::focused());
    // No keyUp is in the list, so an open keypad keeps the releases to itself, that of the closing
    // OK included.
    EXPECT_THAT(heard, ElementsAre("shown", "hidden"));
}

TEST_F(KeypadTest, PinyinOffersCandidatesInPages) {
    open({});
    press("ro lo");
    // Pinyin letters stay out of the field until a candidate is picked.
    EXPECT_EQ(field->text(), "");
    press("uu ro");
    EXPECT_EQ(field->text(), "把");
    press("llo lo uu lo lo");
    // The second pick is the last of the ten candidates, which lies beyond the first page.
    EXPECT_EQ(field->text(), "把疤");
}

TEST_F(KeypadTest, ARealKeyboardTypesAndItsEnterMeansDone) {
    open({});
    // The digit picks the third candidate, and the character that needs no pinyin goes straight
    // in. No candidate fits "bax", so the x is taken back and the space then picks the first for
    // "ba". The letters "ok" have no candidate either and stay as they are.
    Input::type("ba3猫bax");
    Input::backspace();
    Input::type(" ok");
    press("o");
    EXPECT_EQ(field->text(), "爸猫八ok");
    EXPECT_FALSE(Keypad::shown());

    field->setText("");
    open({.allowed = "0-9a-c", .masked = true});
    // The dash in the rule marks a range and is not itself allowed, so of these characters only 1
    // and b pass.
    Input::type("1-z 猫b");
    EXPECT_EQ(field->text(), "1b");
    EXPECT_EQ(field->shownText(), "••");
}

TEST_F(KeypadTest, APressThatOpensOrClosesItActsOnce) {
    Input::keyDown(Key::Ok);
    open({.allowed = "a-z"});
    // The key was already down when the keypad opened, so this is a repeat of that press. It must
    // not type, and its release still goes to the display.
    Input::keyDown(Key::Ok);
    Input::keyUp(Key::Ok);
    EXPECT_EQ(field->text(), "");
    press("b");
    EXPECT_THAT(heard, ElementsAre("shown", "keyUp", "hidden"));
}

TEST_F(KeypadTest, TakesClicksKeepsToTheLowerPartAndGoesWithItsField) {
    root.setSize({1920, 1080});
    open({});
    EXPECT_GE(root.child("keypad")->boundsInParent().top(), 1080 * 0.55);
    // This point lies on the key for 1.
    Input::pointerDown({170, 745});
    Input::pointerUp({170, 745});
    EXPECT_EQ(field->text(), "1");

    field->removeFromParent();
    // The keypad may take until the next step to notice that its field has gone.
    Clock::step();
    EXPECT_FALSE(Keypad::shown());
    EXPECT_EQ(root.numChildren(), 0);
}

} // namespace
