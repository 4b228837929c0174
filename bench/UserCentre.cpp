#include "PlayerBench.h"

BENCHMARK(userCentre) {
    PlayerBench player;
    player.run("wait 5000; press ok; until CourseSelectDialog; wait 1000; press ok; wait 6000; "
               "press up; wait 700; press up; wait 700");
    player.opening("user.lock", "press ok; wait 500");
    player.opening("user.open", QString("press up; ").repeated(5) + "wait 500");
    player.opening("user.documents", "press down; press down; press down; press ok; wait 500");
    player.run("press back; press up; press up; press up");
    player.opening("user.tabs", QString("press right; wait 100; ").repeated(3) + "wait 100");
    player.moving("user.movie", "wait 11000");
}
