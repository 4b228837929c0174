#pragma once

#include "dataserver/entry/CourseInfo.h"
#include "home/ui/dialog/ListChooser.h"

/// Lets the teacher make another of the institution's courses current. The result is that course's id,
/// `kUnchanged`, or null when the opener has to find out for itself which course is current.
class CourseSelectDialog : public ListChooser {
public:
    static constexpr int kUnchanged = -1;

    CourseSelectDialog();

private:
    void load() override;
    void unload() override;
    void choose(int index) override;
    void cancel() override;

    void fetchKnownCharacters(int courseId);

    QList<std::shared_ptr<CourseInfo>> _courses;
    std::optional<int> _switchedTo;
};
