#pragma once

#include "home/app/kc/page/BasePage.h"

/// The lesson's pinyin, which open on the pinyin study page.
class PyPage : public GridPage {
public:
    PyPage(int width, int height);

private:
    void open(int index) override;

    QStringList _pinyin;
};
