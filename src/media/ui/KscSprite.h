#pragma once

#include "frame/ui/BaseUI.h"
#include "media/entry/KscInfo.h"
#include "media/inter/IKscSprite.h"
#include "media/ui/QvTextField.h"

/// The subtitles of one media item, a line at a time, and the base of the other subtitle views. It dispatches
/// "update_line" with the index of every line that becomes current. Times are milliseconds.
class KscSprite : public BaseUI, public IKscSprite {
public:
    using BaseUI::BaseUI;

    /// Reads the file in the background, builds the view and calls `_loadComplete`: with true when the file
    /// holds a timed line.
    void load(const QString& path);
    QString getCurString() const override;
    /// The current line alone, where the view shows several.
    virtual QString getCurStringOneLine() const { return getCurString(); }
    virtual void update(int time);
    /// Shows a message in place of the lines.
    virtual void setText(const QString& str);
    virtual void unload();

    /// The length of the audio, until which the last line lasts.
    int totaltime() const { return _totaltime; }
    void setTotaltime(int time) { _totaltime = time; }

    /// Called once; false when the file could not be read.
    Callback<void(bool)> _loadComplete;
    std::optional<KscInfo> _kscInfo;
    int _curLine = 0;

protected:
    virtual void initUI();
    /// Also sets `_curLine` and the line's times. The first line is current until the second is due.
    const KscLineInfo* getCurLine(int time);
    /// Finds the current line; true when it is another than at the last call.
    bool reachLine(int time);
    void announceLine();
    /// A field as wide as the view and a little higher than `text`.
    Ref<QvTextField> createLineField(const QString& text, double size, double leading = 10) const;

    bool _removePun = true;
    int _hzSize = 42;
    Ref<QvTextField> _curlineTF;
    int _lineStarttime = 0;
    int _lineEndtime = 0;

private:
    int _totaltime = 0;
    int _shownLine = -1;
};
