/*
 * Draws a reading as a book cell. `setDatas` condenses the text to its distinct characters, and
 * `update` passes that string to the media model for both percentages, so the data must be set
 * before the figures mean this reading.
 */
#include "frame/ui/ReadGrid.h"

#include "dataserver/entry/ReadInfo.h"
#include "dataserver/model/MediaModel.h"
#include "frame/ui/BaseUI.h"
#include "frame/utils/CommUtil.h"

namespace {

constexpr double kTop = 90;
constexpr int kCovers = 4;
/// A poem's title and author are read aloud with it.
constexpr int kPoem = 4;
/// The frames of the kind pictures, for the reading types 1 to 6.
const QList<int> kKindFrames{6, 1, 3, 4, 5, 2};

} // namespace

ReadGrid::ReadGrid(int w, int h, int row, int col) : DataGrid(w, h, row, col, "ReadGridMc") {
    if (!_bg)
        return;
    // The scale comes from the width alone, so `_height` is taken from the scaled clip and not
    // from `h`.
    _bg->setScale(w / _bg->bounds().width());
    _bg->setPosition(0, kTop);
    _height = static_cast<int>(_bg->height());
}

QString ReadGrid::charactersOf(const ReadInfo& reading) {
    const QString text = reading._content + (reading._type == kPoem ? reading._title + reading._author : "");
    QString characters;
    for (const QChar character : CommUtil::replacePunctuation(text)) {
        // The first occurrence fixes the order: "abca" gives "abc".
        if (character != '\r' && character != '\n' && !characters.contains(character))
            characters += character;
    }
    return characters;
}

void ReadGrid::setDatas(const std::any& data, int position) {
    DataGrid::setDatas(data, position);
    const auto* reading = item<Ref<ReadInfo>>();
    if (!reading)
        return;
    // Types count from 1 and the list from 0: type 1 shows frame 6, type 6 shows frame 2, and a
    // type outside 1 to 6 falls back to frame 1.
    for (const char* picture : {"vq_image", "icon"})
        BaseUI::setMovieClipFrame(_bg, picture, kKindFrames.value(qsizetype{(*reading)->_type} - 1, 1));
    _characters = charactersOf(**reading);
}

void ReadGrid::update() {
    if (!_bg)
        return;
    _bg->gotoAndStop(_fouse ? 2 : 1);
    // Positions 0 to 3 show frames 1 to 4, and position 4 starts again at 1.
    BaseUI::setMovieClipFrame(_bg, "image_mc", _position % kCovers + 1);
    showChild("tag", false);
    BaseUI::setTextField(_bg, "szl_text", QString::number(MediaModel::getSzl(_characters)) + "%");
    BaseUI::setTextField(_bg, "grade_text",
                         "等级匹配度" + QString::number(MediaModel::getSzlGrade(_characters)) + "%");
    if (const auto* reading = item<Ref<ReadInfo>>())
        BaseUI::setTextField(_bg, "title_text", (*reading)->_title);
}
