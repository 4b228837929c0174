/*
 * Fills a layout's text fields from a reading and tracks the teacher's place in it. The
 * constructor writes the texts, with page marks added to a story, and lines() and rows() leave
 * those marks out again. scrollDown() and scrollUp() move the content field or, where it cannot or
 * should not scroll yet, the reading index alone; scrollTo() sets the index anew from the top row.
 */
#include "media/ui/ReadingText.h"

#include "frame/ui/BaseUI.h"
#include "frame/utils/CommUtil.h"

#include <QRegularExpression>

namespace {

const QRegularExpression kLineBreak("[\r\n]");

/// Each page mark stands on a line of its own, so that it never joins a sentence of the story.
QString withPageNumbers(const QString& story) {
    const QStringList pages = CommUtil::spliteString(story, "#P#", false, false);
    const QString rule(15, '-');
    QString text;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        // A page that ends in a line break gets no second one before the next mark.
        if (!text.isEmpty() && !kLineBreak.match(text.right(1)).hasMatch())
            text += '\n';
        text += QString(9, ' ') + rule + QString(" %1/%2 ").arg(index + 1).arg(pages.size()) + rule + '\n' +
                pages[index];
    }
    return text;
}

bool isPageMark(const QString& line) {
    // This has to match the line that withPageNumbers() writes, so a change to its dashes or
    // numbers must be made here too.
    static const QRegularExpression kPageMark(R"(^\s*-{15} \d+/\d+ -{15}\s*$)");
    return kPageMark.match(line).hasMatch();
}

Ref<QvTextField> fill(const Container* fields, const QString& name, const QString& text) {
    TextField* field = BaseUI::setTextField(fields, name, text);
    const auto marked = BaseUI::convertQvTextFiled(field);
    if (marked)
        marked->scrollBeyond(field->height());
    return marked;
}

} // namespace

ReadingText::ReadingText(const Container* fields, ReadInfo& reading) : _type(reading._type) {
    // Poem, Verse and Classic come after Rhyme. The replacement is written into the caller's
    // reading as well.
    if (_type > Rhyme)
        reading._content = CommUtil::replacePunctuation(reading._content);
    _title = fill(fields, "title", reading._title);
    _author = fill(fields, "author", reading._author);
    _content = fill(fields, "content", _type == Story ? withPageNumbers(reading._content) : reading._content);
}

void ReadingText::setVisible(bool visible) {
    if (_content)
        _content->setVisible(visible);
    // Only a poem has its heading on the same paper as its verses.
    for (QvTextField* heading : {_title.get(), _author.get()}) {
        if (heading && _type == Poem)
            heading->setVisible(visible);
    }
}

QStringList ReadingText::lines() const {
    if (!_content)
        return {};
    QStringList lines = _content->text().split(kLineBreak, Qt::SkipEmptyParts);
    lines.removeIf(isPageMark);
    return lines;
}

QString ReadingText::topRow() const {
    return _content ? rows(1) : QString();
}

QString ReadingText::rows(int count) const {
    QString text = "";
    if (!_content)
        return text;
    // A page mark is passed over and not counted.
    for (int row = _content->scrollV() - 1, taken = 0; taken < count; ++row) {
        // scrollV() counts rows from 1 and getLineText() from 0, hence the start at scrollV() - 1.
        const QString line = _content->getLineText(row);
        if (isPageMark(line))
            continue;
        text += line;
        ++taken;
    }
    return text;
}

QString ReadingText::passage() const {
    switch (_type) {
    case Story: return rows(7);
    case Poem: return (_title ? _title->text() : "") + (_author ? _author->text() : "") + rows(4);
    case Verse: return rows(3);
    default: return rows(1);
    }
}

// The field scrolls first. Once it is at its last position, the index alone moves on: with 10
// lines and a step of 1 it stops at 9.
bool ReadingText::scrollDown(int step) {
    if (!_content)
        return false;
    // The last step may be a short one, or the last row would never show.
    if (_content->scrollV() < _content->maxScrollV())
        scrollTo(_content->scrollV() + step, step);
    else if (_readIndex < lines().size() - step)
        _readIndex += step;
    else
        return false;
    return true;
}

bool ReadingText::scrollUp(int step) {
    if (!_content)
        return false;
    // An index that ran ahead comes back before the field moves: with row 5 on top, a step of 1
    // and index 7, three calls bring it to 4, and the next one scrolls to row 4.
    if (const int top = _content->scrollV(); top > 1 && _readIndex <= top - step)
        scrollTo(top - step, step);
    else if (_readIndex >= step)
        _readIndex -= step;
    else
        return false;
    return true;
}

void ReadingText::scrollTo(int row, int step) {
    _content->setScrollV(row);
    // The row is read back from the field, which may not reach the one asked for. Row 5 and a step
    // of 1 give index 4.
    _readIndex = std::max(_content->scrollV() - step, 0);
}
