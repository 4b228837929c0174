#pragma once

#include "dataserver/entry/WeekInfo.h"
#include "home/ui/dialog/ListChooser.h"

/// Lets the teacher choose the week that the current course shows. The result is the `WeekInfo`, or null.
class WeekSelectDialog : public ListChooser {
public:
    WeekSelectDialog(QList<WeekInfo> weekInfo, const WeekInfo* curWeek);

private:
    void load() override;
    void choose(int index) override;
    void cancel() override { endScene(); }

    QList<WeekInfo> _weeks;
};
