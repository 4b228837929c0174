#pragma once

#include "home/app/kc/page/BasePage.h"

class ReadInfo;

/// The lesson's readings, which open in the media player.
class YdPage : public GridPage {
public:
    YdPage(int width, int height);

private:
    void open(int index) override;

    QList<Ref<ReadInfo>> _readings;
};
