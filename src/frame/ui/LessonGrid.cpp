#include "frame/ui/LessonGrid.h"

#include "dataserver/entry/LessonInfo.h"
#include "dataserver/entry/NewLessonInfo.h"
#include "frame/ui/BaseUI.h"
#include "frame/utils/FilterUtil.h"

namespace {

constexpr double kTallestName = 136;

} // namespace

void LessonGrid::update() {
    showFocus();
    if (const auto* lesson = item<LessonInfo>())
        showLesson(_position + 1, lesson->_name, 8);
}

void LessonGrid::showFocus() const {
    if (_bg)
        _bg->setFilters(_fouse ? std::vector{FilterUtil::getFocusFilter(GLOW_COLOR)} : std::vector<Filter>());
    // A glow alone is hard to find from the back of the room.
    showChild("selectMc", _fouse);
}

void LessonGrid::showLesson(int number, const QString& name, double drop) const {
    BaseUI::setTextField(_bg, "tf_num", QString("%1").arg(number, 2, 10, QChar('0')));
    TextField* field = BaseUI::getTextField(_bg, "tf_name");
    if (!field || field->text() == name)
        return;
    field->setHeight(kTallestName);
    field->setText(name);
    field->setHeight(std::min(field->textHeight() + 4, kTallestName));
    field->setY((_bg->height() - field->height()) / 2 + drop);
}

void NewLessonGrid::setDatas(const std::any& data, int position) {
    LessonGrid::setDatas(data, position);
    update();
}

void NewLessonGrid::update() {
    showFocus();
    if (const auto* lesson = item<std::shared_ptr<NewLessonInfo>>())
        showLesson((*lesson)->_index, (*lesson)->_name, 12);
}
