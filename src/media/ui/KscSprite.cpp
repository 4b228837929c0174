/*
 * Reads a subtitle file, finds the line that belongs to a time and shows it in one field. `load`
 * builds the view through the virtual `initUI`, then shows the first line with `update(0)`; later
 * calls of `update` pass the time on. Derived views replace the layout and reuse `reachLine` and
 * `announceLine`, which keep the current line and tell listeners of it.
 */
#include "media/ui/KscSprite.h"

#include "dataserver/utils/Ceilings.h"
#include "frame/base/CustomEvent.h"
#include "media/utils/SubtitleFile.h"
#include "platform/io/Files.h"

namespace {

/// A line becomes current this long before its start.
constexpr qint64 kLead = 100;
constexpr double kSlideStep = 5;

} // namespace

void KscSprite::load(const QString& path) {
    Files::fetch(path, {this, [this](Bytes bytes) {
                            // A file over the limit is treated like one that could not be read,
                            // and is not parsed.
                            if (bytes && bytes->size() > Ceilings::kSubtitles.largest)
                                bytes.reset();
                            if (bytes) {
                                _kscInfo = SubtitleFile::parse(*bytes, _removePun);
                                if (_kscInfo)
                                    _kscInfo->bound(Ceilings::kSubtitleLines, Ceilings::kSubtitleLineLength);
                                initUI();
                                update(0);
                            } else {
                                unload();
                            }
                            // A file without a timed line is as good as none: the item plays, and says
                            // that it has no subtitles.
                            std::exchange(_loadComplete, nullptr)(_kscInfo && _kscInfo->totalLine() > 0);
                        }});
}

void KscSprite::unload() {
    dropCallbacks();
}

Ref<QvTextField> KscSprite::createLineField(const QString& text, double size, double leading) const {
    const auto field = createQvTextField(text, size, 0, leading);
    field->setWidth(_width);
    // The height follows the text given here, so callers pass a sample when the real text is not
    // known yet.
    field->setHeight(field->textHeight() + 5);
    return field;
}

void KscSprite::initUI() {
    // The sample character gives the field a height to centre by, and is then removed.
    _curlineTF = createLineField("好", _hzSize);
    addUI(_curlineTF, -40, (_height - _curlineTF->textHeight()) / 2 + 5);
    _curlineTF->setText("");
}

const KscLineInfo* KscSprite::getCurLine(int time) {
    if (!_kscInfo || _kscInfo->totalLine() == 0)
        return nullptr;
    const auto& lines = std::as_const(_kscInfo->_kscLineInfos);
    const auto coming = std::ranges::find_if(
        lines, [time](const KscLineInfo& line) { return line._startTime - kLead > time; });
    _curLine = std::max(static_cast<int>(coming - lines.begin()) - 1, 0);
    _lineStarttime = lines[_curLine]._startTime;
    // The last line has no successor, so its end is right only after `setTotaltime`.
    _lineEndtime = _curLine + 1 < lines.size() ? lines[_curLine + 1]._startTime : _totaltime;
    return &lines[_curLine];
}

bool KscSprite::reachLine(int time) {
    getCurLine(time);
    return std::exchange(_shownLine, _curLine) != _curLine;
}

void KscSprite::announceLine() {
    dispatchEvent(CustomEvent(CustomEvent::UPDATE_LINE, _curLine));
}

void KscSprite::update(int time) {
    if (!_curlineTF || !_kscInfo)
        return;
    if (reachLine(time)) {
        // With no lines at all the first call still arrives here with index 0, which `at` must not
        // be given.
        if (_curLine < _kscInfo->totalLine())
            _curlineTF->banduFlg = _kscInfo->_kscLineInfos.at(_curLine)._banduFlg;
        _curlineTF->setText(_kscInfo->textAt(_curLine));
        // A new line starts from its left edge; one too wide for the field then slides by
        // `kSlideStep` with each further update until its end shows.
        _curlineTF->setScrollH(0);
        announceLine();
    } else if (_curlineTF->scrollH() < _curlineTF->getMainTF().maxScrollH()) {
        _curlineTF->setScrollH(_curlineTF->scrollH() + kSlideStep);
    }
}

QString KscSprite::getCurString() const {
    return _curlineTF ? _curlineTF->text() : QString();
}

void KscSprite::setText(const QString& str) {
    if (!_curlineTF)
        initUI();
    // Tested again because an overridden `initUI` may make no field, as when there are no
    // subtitles to lay out.
    if (_curlineTF)
        _curlineTF->setText(str);
}
