/*
 * Parses the lesson's words and shows them in a CyCardGroup, or a prompt if there are none. The
 * strip reports its edges as SelectEvents, which are translated so that the lesson screen hears
 * the same events as from a grid page. Without a strip, keys fall back to BasePage.
 */
#include "home/app/kc/page/CyPage.h"

#include "characters/ui/CyCardGroup.h"
#include "dataserver/entry/NewLessonInfo.h"
#include "frame/base/HzGridViewEvent.h"

namespace {

constexpr std::pair<SelectEvent::Type, HzGridViewEvent::Type> kEdges[] = {
    {SelectEvent::SELECT_TOLEFT, HzGridViewEvent::GRIDVIEW_TOLEFT},
    {SelectEvent::SELECT_TORIGHT, HzGridViewEvent::GRIDVIEW_TORIGHT},
    {SelectEvent::SELECT_TOTOP, HzGridViewEvent::GRIDVIEW_TOTOP},
};

} // namespace

CyPage::CyPage(int width, int height) : BasePage(width, height) {
    const QList<CyInfo> words = wordsOf(openLesson()._cyKsInfo);
    if (words.isEmpty()) {
        showPrompt("无词语内容\n快去TorvaLanbo中添加吧");
        return;
    }
    setClip(QRect(0, 0, width, height));
    _strip = addNew<CyCardGroup>(width, height);
    for (const auto& edge : kEdges)
        _strip->addEventListener(edge.first, this,
                                 [this, edge] { dispatchEvent(HzGridViewEvent(edge.second)); });
    _strip->load(words);
    _strip->update();
}

QList<CyInfo> CyPage::wordsOf(const QString& text) {
    QList<CyInfo> words;
    // "高山|gāo shān#小河" gives 高山 with the syllables gāo and shān, then 小河 without any. Only "#"
    // separates words here, and an item without exactly one "|" is passed on whole.
    for (const QString& item : text.split('#', Qt::SkipEmptyParts)) {
        const QStringList halves = item.split('|');
        words.append(halves.size() == 2 ? CyInfo(halves[0], halves[1].split(' ', Qt::SkipEmptyParts))
                                        : CyInfo(item));
    }
    return words;
}

void CyPage::updateFocus() {
    if (_strip)
        _strip->setFocus(_focus);
}

bool CyPage::keyHandle(const KeyEvent& e) {
    if (!_strip)
        return BasePage::keyHandle(e);
    _strip->keyHandle(e);
    return true;
}

void CyPage::dispose() {
    if (const auto strip = std::exchange(_strip, nullptr))
        strip->unload();
}
