/*
 * Walks from the course page into a lesson, through its tabs and words, and back to the course's
 * week chooser, each step starting from the focus that the one before left.
 */
#include "PlayerBench.h"

BENCHMARK(lesson) {
    PlayerBench player;
    player.logIn();
    player.opening("course", "press ok; until CourseMainScene; wait 1000");
    player.moving("course.focus", "press right; wait 300; press down; wait 300; press left; wait 300; "
                                  "press up; wait 3000");
    player.opening("lesson", "press ok; until NewStudyScene; wait 1000");

    const QString fiveTabs = QString("press right; wait 500; ").repeated(5);
    // These five turns have their own row, so the ten of lesson.tabs are later ones only.
    player.opening("lesson.first-turns", "press up; " + fiveTabs + "wait 100");
    player.moving("lesson.tabs", fiveTabs + fiveTabs + "wait 100");
    player.run("press left; wait 500; press down; wait 500");
    player.moving("lesson.words", "press ok; wait 4000; press right; wait 1000; press ok; wait 4000");
    player.backTo("CourseMainScene");
    player.opening("course.weeks", "press up; press ok; until WeekSelectDialog; wait 500");
}
