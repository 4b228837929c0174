#pragma once

#include "dataserver/entry/ReadInfo.h"
#include "media/ui/QvTextField.h"

/// A reading without audio, written into the fields "title", "author" and "content" of a layout, any of which
/// may be missing. The teacher moves through it by hand.
class ReadingText {
public:
    enum Type { Story = 1, Song, Rhyme, Poem, Verse, Classic };

    ReadingText(const Container* fields, ReadInfo& reading);

    QvTextField* title() const { return _title; }
    void setVisible(bool visible);

    /// The lines that are not empty, as they were written.
    QStringList lines() const;
    /// Which of them the teacher has reached.
    int readIndex() const { return _readIndex; }
    /// The topmost row that shows; null without a content field.
    QString topRow() const;
    /// As much of what shows as is studied at a time.
    QString passage() const;

    /// Both are false at the end of the text.
    bool scrollDown(int step);
    bool scrollUp(int step);

private:
    void scrollTo(int row, int step);
    QString rows(int count) const;

    int _type;
    Ref<QvTextField> _title, _author, _content;
    int _readIndex = 0;
};
