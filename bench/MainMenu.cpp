// The start screen, the main menu and the choosers.

#include "PlayerBench.h"

BENCHMARK(startScreen) {
    PlayerBench player;
    player.opening("start.opening", "wait 200; until StartScene");
    player.run("wait 3000; press ok");
    player.opening("menu.opening", "until CourseSelectDialog; wait 1000");
    player.run("press ok; wait 5000");
    player.moving("menu.items", "press right; wait 700; press left; wait 700; press up; wait 700; press up; wait 700; press down; wait 700");
    const QString round = QString("press right; wait 1000;").repeated(4);
    player.opening("menu.first-turns", round);
    player.moving("menu.turns", round.repeated(3));
}
