// Stroke order, selective play, the read-along and the finder.
#include "PlayerBench.h"
#include "characters/app/HzStrokesScene.h"
#include "characters/ui/dialog/BanduDialog.h"

namespace {

/// Opens a scene within the first frame that is measured.
void openSoon(void (*open)()) {
    // The delay lets the caller reach opening() first; a direct call would make the scene before
    // anything is measured. The plain function pointer takes only lambdas without captures, so the
    // scenes' arguments are literals.
    Clock::after(1, {Run::owner(), open});
}

} // namespace

BENCHMARK(strokeOrder) {
    PlayerBench player;
    player.logIn();
    // Of 23 strokes.
    openSoon([] { make<HzStrokesScene>("罐")->startScene(); });
    player.opening("strokes.open", "until HzStrokesScene; wait 500");
    // Thirty seconds leave about 1.3 seconds for each of the 23 strokes.
    player.moving("strokes.painting", "press ok; wait 30000");
}

BENCHMARK(selectivePlay) {
    PlayerBench player;
    player.logIn();
    player.run(
        "press ok; until CourseMainScene; wait 1000; press ok; until NewStudyScene; wait 2000; press ok; "
        "until HzScene; wait 1000; press ok; until HzVideoScene; wait 500");
    // The dialog is asked for by holding the key for a second, not by a short press.
    player.opening("selection.dialog.open", "hold down 1000; until LujingSetDlg");
    player.run("press down; press down; press right; wait 100");
    player.opening("selection.editor.open", "press ok; until LujingScene; wait 500");
    // The wait ends while the preview is still running, which is why a key is spent on ending it
    // before the next row.
    player.moving("selection.preview", "press down; press ok; wait 12000");
    // The first key ends the preview.
    player.run(PlayerBench::keys("left left"));
    player.opening("selection.help", "press ok; until LujingHelpScene; wait 500");
}

BENCHMARK(readAlong) {
    PlayerBench player;
    player.logIn();
    openSoon([] { make<BanduDialog>("好朋友一二三四五", QList<HzPy>{{"好", "hǎo"}})->startScene(); });
    player.opening("readalong.open", "until BanduDialog; wait 500");
    player.opening("readalong.chooser.open", "press ok; until PySelectDlg; wait 500");
    player.turning("readalong.help", "press left; wait 100; press ok; wait 600; press ok; wait 600");
}

BENCHMARK(characterFinder) {
    PlayerBench player;
    player.logIn();
    player.run("press right; wait 1000");
    player.opening("finder.open", "press ok; until FindfontPage; wait 500");
    // Nineteen rounds of moving and choosing at 200 ms each, 3.9 seconds with the last wait.
    player.moving("finder.choosing",
                  QString("press right; wait 100; press ok; wait 100; ").repeated(19) + "wait 100");
    // Not measured: it only brings the focus to where the next row's "press ok" starts the search,
    // so that row holds the search alone.
    player.run(
        "press down; press left; press left; press left; press left; press ok; press down; press down; "
        "press down; press right; press right; press right; wait 100");
    player.opening("finder.search", "press ok; wait 200");
    player.opening("finder.dialog.open", "press down; press ok; until FindHzDlg; wait 500");
}
