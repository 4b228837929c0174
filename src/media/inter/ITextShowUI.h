#pragma once

#include <QStringList>

/// A view that shows the current line of a media item in place of its subtitles.
class ITextShowUI {
public:
    virtual ~ITextShowUI() = default;

    /// A null `current` stands for the first line, and an `index` of -1 for an unknown one. True when the
    /// view must be centred again.
    virtual bool update(const QStringList& lines, const QString& current, int index) = 0;
    /// What the tests and the read-along dialogs take as the current text.
    virtual QString getCurHzString() const = 0;
};
