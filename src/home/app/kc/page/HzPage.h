#pragma once

#include "home/app/kc/page/BasePage.h"

/// The lesson's characters, which open on the character card.
class HzPage : public GridPage {
public:
    HzPage(int width, int height);

private:
    void open(int index) override;

    QStringList _characters;
};
