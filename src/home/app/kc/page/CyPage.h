#pragma once

#include "dataserver/entry/CyInfo.h"
#include "home/app/kc/page/BasePage.h"

class CyCardGroup;

/// The lesson's words, as a strip of cards.
class CyPage : public BasePage {
public:
    CyPage(int width, int height);

    /// The words of a text such as "高山|gāo shān#小河".
    static QList<CyInfo> wordsOf(const QString& text);

    void dispose() override;
    bool keyHandle(const KeyEvent& e) override;

private:
    void updateFocus() override;

    Ref<CyCardGroup> _strip;
};
