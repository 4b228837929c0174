#include "PlayerBench.h"

BENCHMARK(pinyin) {
    PlayerBench player;
    player.logIn();
    player.run("press right; wait 500; press right; wait 500");
    player.opening("pinyin.table", "press ok; until PyTableScene; wait 1000");
    player.moving("pinyin.table.cursor", "press right; wait 300; press down; wait 300; press left; wait 300; "
                                         "press up; wait 3000");
    player.opening("pinyin.page", "press ok; until PyScene; wait 6000");
    player.opening("pinyin.next", "press right; press ok; wait 1000");

    player.opening("pinyin.video", "press ok; until PyVideoScene; wait 1000");
    player.moving("pinyin.video", "wait 60000");
    // Once more, as it has ended.
    player.run("press ok; wait 3000");
    player.opening("pinyin.picture", "press up; until PyTalkImageDlg; wait 500");
    player.backTo("PyScene");
    player.run("press up");
    player.opening("pinyin.writing", "press ok; until PyWriteScene; wait 500");
    player.moving("pinyin.writing", "press ok; wait 4000; press ok; wait 4000");
    player.run("press back; press right");
    player.opening("pinyin.tone-video", "press ok; until PyTyVideoScene; wait 1000");
    player.moving("pinyin.tone-video", "wait 10000");
    player.backTo("PyScene");
    player.run("press right");
    player.opening("pinyin.blending", "press ok; until PyExtraScene; wait 500");
    player.run("press ok; wait 6000");
    player.moving("pinyin.cards", "press ok; wait 5000; press right; wait 1000; press ok; wait 5000");
    player.opening("pinyin.animation", "hold down 800; until PyGroupAnimScene");
    player.moving("pinyin.animation", "wait 6000");
}

BENCHMARK(pinyinHelp) {
    PlayerBench player;
    player.logIn();
    player.run("press right; wait 500; press right; wait 500; press ok; "
               "until PyTableScene; wait 1000; " +
               PlayerBench::keys(QString("down ").repeated(7) + "ok"));
    player.opening("pinyin.help", "press down; press ok; until PyVideoExplainScene; wait 500");
}
