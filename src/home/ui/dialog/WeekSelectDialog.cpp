#include "home/ui/dialog/WeekSelectDialog.h"

#include "dataserver/entry/CourseInfo.h"

namespace {

/// The veil of every dialog and a further layer of 20 %, as one.
constexpr double kVeil = 1 - (1 - 0.7) * (1 - 0.2);
constexpr double kPanelY = 120;
/// The right arrow's origin lies one arrow's width less this inside the panel's right edge.
constexpr double kRightArrowOverhang = 18;

} // namespace

WeekSelectDialog::WeekSelectDialog(QList<WeekInfo> weekInfo, const WeekInfo* curWeek)
    : _weeks(std::move(weekInfo)) {
    QList<Item> items;
    for (const WeekInfo& week : std::as_const(_weeks))
        items.append({week._weekNumber, week.toString()});
    setItems(items, curWeek ? std::optional(curWeek->_weekNumber) : std::nullopt);
}

void WeekSelectDialog::load() {
    ListChooser::load();
    MovieClip* panel = openPanel("DialogBox");
    if (!panel)
        return;
    onDrawBackground(0, kVeil);
    addUI(panel, CENTER, kPanelY);
    addArrows(0.6, 20, panel->width() + kRightArrowOverhang, panel->height() / 2, 1);
    addRows(panel->width() / 2, 34);
    showPage();
}

void WeekSelectDialog::choose(int index) {
    const WeekInfo& week = _weeks[index];
    _eventInfo = QVariant::fromValue(week);
    if (const auto course = CourseInfo::getCurCourse())
        course->setWeekNumber(week._weekNumber);
    endScene();
}
