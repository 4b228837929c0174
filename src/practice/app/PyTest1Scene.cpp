/*
 * Supplies the pinyin version of the fill-in test, with readings taken from the media item's line
 * pinyin where it has them and looked up by character otherwise.
 */
#include "practice/app/PyTest1Scene.h"

#include "dataserver/model/MediaModel.h"

namespace {

constexpr int kTextSize = 56;
/// No-break spaces, because plain ones vanish at the end of a line.
constexpr auto kBlankMark = "\u00A0\u00A0\u00A0";

std::optional<MediaPyInfo> linePinyinOf(const MediaInfo* item) {
    return item ? MediaModel::getInstance().getMediaPyInfo(item->tname(), item->_avtid) : std::nullopt;
}

} // namespace

PyTest1Scene::PyTest1Scene(const QStringList& hzStringArray, const QString& curString,
                           const MediaInfo* curMediaInfo)
    : FillInScene(hzStringArray, curString,
                  {.emptyMessage = "这里没有测试题哦",
                   .blankMark = kBlankMark,
                   .separator = " ",
                   .underlinedBlank = true,
                   .twoLineRise = 32,
                   .bottomMargin = 20}),
      _pyUtils(linePinyinOf(curMediaInfo)) {}

// Takes over the size and place of the layout's field, which is only hidden. The base reads the y
// of the returned field as its one-line position, so it must be placed before returning.
Ref<TextField> PyTest1Scene::sentenceField(TextField& ofLayout) {
    ofLayout.setVisible(false);
    auto field = createTextPy({}, kTextSize);
    field->setSize(ofLayout.width(), ofLayout.height());
    addUI(field, ofLayout.x(), ofLayout.y());
    return field;
}

FillInQuestion::Label PyTest1Scene::labelsFor(const QString& sentence) const {
    // The pairs are worked out once per sentence and owned by the label, which can be called for
    // many characters. A missing pair or an empty reading falls back on getHzPy().
    return [pairs = _pyUtils.getHzAndPy(sentence)](QChar character) {
        const auto pair = std::ranges::find(pairs, QString(character), &HzPy::hz);
        return pair != pairs.end() && !pair->py.isEmpty() ? pair->py : MediaPyUtil::getHzPy(character);
    };
}
