#pragma once

#include "home/app/kc/page/BasePage.h"

/// The flash cards and the four games, played with the lesson's characters.
class HdPage : public GridPage {
public:
    HdPage(int width, int height);

private:
    void open(int index) override;
};
