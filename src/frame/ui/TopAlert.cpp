/*
 * Takes a banner through sliding in, waiting and sliding out, each stage starting the next: `show`
 * starts the timer, the timer starts `slideAway`, and the end of that tween calls `hide`. The
 * static `show` remembers its latest banner by a weak reference, so one that has already gone
 * needs no hiding.
 */
#include "frame/ui/TopAlert.h"

#include "frame/ui/Global.h"
#include "platform/display/Tween.h"

namespace {

constexpr double kSlideSeconds = 0.5;

struct CurrentBanner {
    Weak<TopAlert> banner;
};

} // namespace

void TopAlert::show(Container* parent, const QString& str, int time) {
    auto& current = perRun<CurrentBanner>().banner;
    if (current)
        current->hide();
    const auto banner = make<TopAlert>(parent, str, time);
    current = banner;
    banner->show();
}

TopAlert::TopAlert(Container* parent, QString str, int time)
    : BaseUI(Global::WIDTH, HEIGHT), _scene(parent), _message(std::move(str)), _time(time) {}

void TopAlert::show() {
    if (!_scene)
        return;
    if (!std::exchange(_built, true)) {
        onDrawBackground();
        onCreateView(_message);
        onCreateTime(_time);
    }
    _scene->addChild(this);
    moveMovieClip(this, 0, 0, -_height, 0, kSlideSeconds);
}

void TopAlert::resetTime() {
    // The timer's end is what starts `slideAway`, so a timer that no longer runs means there is no
    // waiting time left to extend.
    if (_timer.running())
        onCreateTime(_time);
}

// Ends any stage: with the timer and the tween stopped, neither can move the banner later.
// Clearing `_scene` makes it final, since `show` then returns at once.
void TopAlert::hide() {
    removeChildren();
    _timer.stop();
    Tween::remove(this);
    removeFromParent();
    _scene = {};
}

void TopAlert::onDrawBackground() {
    setBackground(0, 0.5);
}

void TopAlert::onCreateView(const QString& msg) {
    const auto text = createTextEng(msg, 28, false, Align::Center, 0xFFFFFF);
    text->setWidth(_width);
    text->setOverflow(Overflow::Shrink);
    addUI(text, 0, CENTER);
}

void TopAlert::onCreateTime(int time) {
    _timer.once(time, {this, &TopAlert::slideAway});
}

void TopAlert::slideAway() {
    Tween::to(this, kSlideSeconds, {.y = -_height}, {this, &TopAlert::hide});
}
