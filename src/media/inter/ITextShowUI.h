#pragma once

#include <QStringList>

/// A view that shows the current line of a media item in place of its subtitles.
class ITextShowUI {
public:
    virtual ~ITextShowUI() = default;

    /// A null `current` stands for the first line, and an `index` of -1 for an unknown one. True when the
    /// view must be centred again.
    virtual bool update(const QStringList& lines, const QString& current, int index) = 0;
    /// Makes ready out of sight what `update` will show when `coming` is the current line, so that the change
    /// costs little when it comes. A view that has nothing to make ready ignores it.
    virtual void prepare(const QString& /*coming*/) {}
    /// What the tests and the read-along dialogs take as the current text.
    virtual QString getCurHzString() const = 0;
};
