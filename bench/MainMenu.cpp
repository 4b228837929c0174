// The start screen, the main menu and the choosers.

#include "PlayerBench.h"

#include "frame/base/CustomEvent.h"
#include "frame/qiko.h"

BENCHMARK(mainMenu) {
    PlayerBench player;
    player.run("wait 3000; press ok");
    player.opening("menu.opening", "until MainScene; wait 66");
    player.turning("menu.fading", "wait 300");
    player.opening("menu.course-chooser", "until CourseSelectDialog; wait 1000");
    player.run("press ok; wait 5000");
    player.turning("menu.focus",
                   "press right; wait 700; press up; wait 700; press up; wait 700; press down; wait 700");

    // A page is drawn when it first shows, like a screen that opens.
    const QString round = QString("press right; wait 1000;").repeated(4);
    player.opening("menu.first-turns", round);
    player.moving("menu.turns", round.repeated(2));
}

BENCHMARK(startScreen) {
    PlayerBench player;
    // After a logout, because the driver crowds the whole first data update into one frame.
    player.run("wait 3000; press ok; until CourseSelectDialog; press ok; wait 5000");
    // Painting the other pages pushes the start screen's pictures out of the cache.
    player.frames(QString("press left; wait 1500;").repeated(4));
    qiko::_this->dispatchEvent(CustomEvent(CustomEvent::LOGOUT_USER));
    player.opening("start.opening", "wait 700");
    player.turning("start.intro", "wait 3000");
    player.opening("start.login", "press ok; wait 100");
    player.turning("start.outro", "wait 1100");
}

BENCHMARK(waiting) {
    PlayerBench player;
    // A server that does not answer keeps the spinner turning.
    player.run("wait 3000; fault stall");
    player.opening("start.waiting", "press ok; until WaitingDlg; wait 500");
    player.moving("start.waiting", "wait 3400");
}
