#include "PlayerBench.h"

BENCHMARK(userCentre) {
    PlayerBench player;
    player.logIn();
    player.run("press up; wait 700; press up; wait 700");
    player.opening("user.lock", "press ok; wait 500");
    player.opening("user.open", QString("press up; ").repeated(5) + "wait 500");
    player.opening("user.documents", "press down; press down; press down; press ok; wait 500");
    player.run("press back; press up; press up; press up");
    player.opening("user.tabs", QString("press right; wait 100; ").repeated(3) + "wait 100");
    player.moving("user.movie", "wait 11000");
}

BENCHMARK(userCentreDialogs) {
    PlayerBench player;
    player.logIn();
    player.run("press up; wait 700; press up; wait 700; press ok; wait 500; " +
               QString("press up; ").repeated(5) + "until UserPage; wait 1000");
    player.opening("user.movie.full", PlayerBench::keys("right down ok") + "; until SwfFullDlg; wait 1000");
    player.moving("user.movie.full", "wait 5000");
    player.run("press back; wait 700");
    player.opening("user.pronunciation",
                   PlayerBench::keys("left down left ok") + "; until SpeakSetDlg; wait 500");
    player.opening("user.pronunciation.page", "press down; until WebScene; wait 2000");
    player.backTo("UserPage");
    player.opening("user.logout", "press right; press ok; until LogoutDlg; wait 500");
}
