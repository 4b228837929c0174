#include "PlayerBench.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/SqliteUtil.h"

namespace {

/// Repeats the catalogue's items, covers and all, until there are 2,000.
void enlargeCatalogue() {
    SqliteUtil catalogue;
    catalogue.open(AppFile::inRoot("", "media_v14.db"));
    if (!catalogue.execute(
            "INSERT INTO av_data_info (avid, avtid, tname, av_url, ksc_url, szlbuf, szl, szl_grade) "
            "SELECT a.avid + 1000 * b.avid, a.avtid, a.tname, a.av_url, a.ksc_url, a.szlbuf, a.szl, "
            "a.szl_grade "
            "FROM av_data_info a, av_data_info b LIMIT 2000 - (SELECT count(*) FROM av_data_info)"))
        throw std::runtime_error("The catalogue could not be enlarged.");
}

QString presses(const QString& key, int times) {
    return QString("press %1; wait 400; ").arg(key).repeated(times) + "wait 100";
}

} // namespace

BENCHMARK(library) {
    PlayerBench player;
    player.logIn();
    enlargeCatalogue();
    player.run("press up; wait 1500; press right; wait 6000");
    player.opening("library", "press ok; until DuyiDuScene; wait 1000");
    player.opening("library.tabs", presses("right", 7));
    player.moving("library.focus", "press down; " + presses("right", 5) + "; " + presses("left", 5));
    player.turning("library.pages", "press down; press right; press ok; " + presses("down", 10));
    player.opening("library.search-dialog", "press left; press ok; until DuyiDuSearchDlg; wait 500");
    player.opening("library.search",
                   "type xiao1; wait 200; press back; press right; press ok; until DuyiDuScene; wait 1000");
}

BENCHMARK(libraryHelp) {
    PlayerBench player;
    player.logIn();
    player.run("press up; wait 1500; press right; wait 6000; press ok; until DuyiDuScene; wait 1000; " +
               PlayerBench::keys("down down right right"));
    player.opening("library.help", "press ok; until DuyiDuHelpScene; wait 1000");
    // Up and down ten times over on the help page.
    player.opening("library.download", QString("press up; wait 100; press down; wait 100; ").repeated(10) +
                                           "until DownloadScene; wait 500");
    player.moving("library.download", "wait 3400");
}

BENCHMARK(oldCourse) {
    PlayerBench player;
    player.run("wait 5000; press ok; until CourseSelectDialog; wait 1000; press down; press ok; wait 6000");
    player.opening("study-menu", "press ok; until StudyMenuScene; wait 1000");
    player.opening("study", "press ok; until StudyScene; wait 1000");
    player.turning("study.focus", presses("right", 3) + "; " + presses("left", 3));
    player.opening("study.picker", "press menu; until LessonScene; wait 1000");
    player.backTo("StudyMenuScene");
    player.opening("study-menu.reader", "press down; press ok; until ReaderScene; wait 1000");
    player.run("press back; wait 700");
    player.opening("study-menu.pinyin", "press down; press ok; until PinyinScene; wait 1000");
    player.run("press back; wait 700; press down; press ok; until TeachingDocScene; wait 1000");
    // The first page of a run also loads and starts the web engine, whose threads and processes load the page
    // in real time while the screen goes on; a hand-stepped frame would hold all of that at once, so the
    // first page's wait is timed from outside (study-menu.document.first-text), and the frames are those of
    // a page opened once the engine runs.
    player.run("press ok; until TeachingDocViewer; wait 2000; press back; wait 1000");
    player.opening("study-menu.document", "press ok; until TeachingDocViewer; wait 2000");
}
