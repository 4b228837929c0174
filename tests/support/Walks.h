#pragma once

#include "support/PlayerTest.h"

/// A journey with the walks that many journeys share. They use the remote's keys only.
class WalkTest : public PlayerTest {
protected:
    /// In the order of the main menu's pages and of the lesson screen's tabs.
    enum class Page { Learn, Read, Practise, Play };
    enum class Tab { Reading, Words, Characters, Pinyin, Activities };
    enum class Course { Weeks, Lists };

    /// From the launch, or a logout, to the start screen at rest with its data up to date.
    void awaitStartScreen();
    /// From there to the main menu with the learn page's menu raised. `course` is the answer to the course
    /// question, which only a fresh home asks.
    void logIn(Course course = Course::Weeks);
    /// From the main menu with a menu raised; `item` counts from 1.
    void openMenuItem(Page page, int item = 1);
    /// From the same place to a lesson of the course of weeks. `week` counts from 1, `index` from 0.
    void openLesson(int week, int index);
    /// On a lesson screen that has just opened; it ends with the focus on the page's first cell.
    void openTab(Tab tab);
};
