// The flash cards, the four games and the fill-in test.

#include "PlayerBench.h"

#include "practice/app/HzTest1Scene.h"

namespace {

/// To the activities page of the week's first lesson, and on by these commands.
void walkToActivity(PlayerBench& player, const QString& steps) {
    // Each step starts from the focus that the step before it left, so the order of the presses
    // matters. Empty steps leave the focus where "press down" put it, and the script then holds an
    // empty command: "press down; ; wait 500".
    player.logIn();
    player.run(
        "press ok; until CourseMainScene; wait 1000; press ok; until NewStudyScene; wait 1000; press up; " +
        QString("press left; wait 500; ").repeated(3) + "press down; " + steps + "; wait 500");
}

} // namespace

BENCHMARK(practice) {
    PlayerBench player;
    walkToActivity(player, "");
    player.opening("practice", "press ok; until PracticeScene; wait 3000");
    // Four rounds of two presses, 500 ms and 2200 ms apart, make eight presses over 10.8 seconds.
    player.moving("practice.cards", QString("press right; wait 500; press right; wait 2200;").repeated(4));
}

BENCHMARK(torch) {
    PlayerBench player;
    walkToActivity(player, "press right");
    player.opening("torch", "press ok; until ZyzGameScene; wait 500");
    player.moving("torch.moving",
                  "hold up 1000; press ok; hold left 2000; down down; hold right 3000; up down");
    // The first press has a row of its own, so the nine presses of torch.rounds are later ones
    // only.
    player.opening("torch.first-reveal", "press ok; wait 1000");
    player.moving("torch.rounds", QString("press ok; wait 700;").repeated(9));
}

BENCHMARK(scratching) {
    PlayerBench player;
    walkToActivity(player, "press right; press right");
    player.opening("scratching", "press ok; until GygGameScene; wait 500");
    // Up and down the card's left side, because uncovering the character would end the scratching.
    const QString strokes = "hold down 1800; hold right 66; hold up 1800;";
    // One set of strokes lasts 1800 + 66 + 1800 = 3666 ms, so three times eleven sets take about
    // 121 seconds, the two minutes in the next row's name. The 66 ms to the right separate a
    // stroke down from the stroke up. The returned frames are dropped, because this part only
    // builds up the scratched state for the rows below.
    player.frames("hold left 400;" + strokes.repeated(11) + "hold left 1000; hold down 66;" +
                  strokes.repeated(11) + "hold left 1000; hold up 500;" + strokes.repeated(11));
    player.moving("scratching.after-two-minutes", "hold right 2500; hold down 500; hold left 2000");
    constexpr double kCoverageLimit = 100;
    // The key goes straight to the driver instead of through a script, so the cost is that of this
    // one call and not of a run of frames. It is measured last in the scratched state, before the
    // reveal ends it.
    Bench::report("scratching.coverage-test", Bench::blitsFor([&] { player.driver.press(Key::Left); }),
                  "blits", kCoverageLimit);
    player.opening("scratching.reveal", "press ok; wait 1000; press ok; wait 100");
}

BENCHMARK(mosaic) {
    PlayerBench player;
    walkToActivity(player, "press down");
    player.opening("mosaic", "press ok; until CycGameScene; wait 1500");
    player.moving("mosaic.round", "press ok; wait 9000; press ok; wait 500;" +
                                      QString("press ok; wait 300; press right;").repeated(4) + "wait 2000");
}

BENCHMARK(wordGame) {
    PlayerBench player;
    walkToActivity(player, "press down; press right");
    player.opening("word-game", "press ok; until YyyGameScene; wait 1500");
    player.moving("word-game.round", "press ok; wait 2500;" +
                                         QString("press ok; wait 300; press down;").repeated(4) +
                                         "wait 3000");
}

BENCHMARK(fillIn) {
    PlayerBench player;
    walkToActivity(player, "");
    // Started from code, with the text it needs, on top of the activities page. The scene is made
    // before opening() is called, so the row covers the frames that follow and not the making.
    make<HzTest1Scene>(QStringList{"我有一双小小手，一只左来一只右。", "小小手，小小手"})->startScene();
    player.opening("fill-in", "wait 500; press down; wait 100");
    player.moving("fill-in.answers", QString("press ok; wait 800; press right; wait 200;").repeated(8));
}

BENCHMARK(reviewPrompt) {
    PlayerBench player;
    // The character card teaches today's one card, which the practice page of the main menu then offers.
    player.logIn();
    player.run("press ok; until CourseMainScene; wait 1000; press ok; "
               "until NewStudyScene; wait 2000; press ok; until HzScene; wait 2000");
    // The prompt is reached from the main menu, so the lesson's scenes have to be left first.
    player.backTo("MainScene");
    player.run("wait 4500; press left; wait 1500; press left; wait 1500; press ok; wait 1500; press ok; "
               "wait 1500; press right; wait 1500");
    player.opening("practice.review-prompt", "press right; until TishiDlg; wait 500");
}
