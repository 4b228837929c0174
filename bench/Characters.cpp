// The character card and its movie.
#include "PlayerBench.h"

BENCHMARK(characterCard) {
    constexpr double kSeekLimit = 200;
    PlayerBench player;
    player.logIn();
    player.run("press ok; until CourseMainScene; wait 1000; press ok; until NewStudyScene; wait 2000");
    player.opening("card.open", "press ok; until HzScene; wait 1000");
    player.run("press up; press up");
    player.opening("card.next", "press ok; wait 1000");
    player.opening("movie.open", "press ok; until HzVideoScene; wait 500");
    player.moving("movie.playing", "wait 75000");

    player.run("press back; wait 500; press up; press up; press ok; wait 500; press ok; wait 500");
    // Ten seeks forward and nine back, 100 ms apart, so each begins soon after the last. The row
    // takes the longest frame, not a percentile, so a single slow seek is enough to exceed the
    // limit.
    const QString seeks =
        QString("press right; wait 100; ").repeated(10) + QString("press left; wait 100; ").repeated(9);
    Bench::report("movie.seek.longest", player.frames(seeks + "wait 100").longest(), "blits", kSeekLimit);
    player.opening("story.open", "press up; until FontStory; wait 500");
    // The pinyin row's keys start from the card, so the story has to be left first.
    player.backTo("HzScene");
    player.opening("card.pinyin", PlayerBench::keys("up ok") + "; until PyBanduStudyScene; wait 1000");
}
