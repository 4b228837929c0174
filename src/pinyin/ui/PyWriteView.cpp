/*
 * Builds the writing of a final from movie clips and plays it stroke by stroke with sound.
 * Building lays the letters side by side, puts the tone mark over one of them and hands each clip
 * to a StrokePlayer, so the order of adding is the order of the strokes. The player calls back as
 * a stroke begins, and the stroke's index picks the recording. A change of tone discards the clips
 * and the player and builds both anew.
 */
#include "pinyin/ui/PyWriteView.h"

#include "dataserver/model/HzModel.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"
#include "pinyin/utils/PyTables.h"
#include "pinyin/utils/PyUtil.h"

namespace {

constexpr int kTones = 4;
constexpr QStringView kLettersOfFinals = u"aoeiuürgn";
/// The dot of the "i": the name of its recording, and of the letter's clip without it.
constexpr auto kDot = "i2";

constexpr int kRiseOverI = 4;
constexpr int kRiseOverDots = 20;
/// The falling mark ends this far into the "i".
constexpr int kFallingOverlap = 14;

/// A final without recordings of its own takes those of its letters.
QStringList recordingsOf(const QString& py) {
    if (const QString own = HzModel::getPyBhInfo(py); !own.isEmpty())
        return own.split('|');
    QStringList names;
    for (const QChar letter : py)
        names += HzModel::getPyBhInfo(letter).split('|', Qt::SkipEmptyParts);
    return names;
}

} // namespace

PyWriteView::PyWriteView(const QString& py)
    : _py(py), _toneIndex(PyTables::getToneIndex(py)), _recordings(recordingsOf(py)) {
    build();
}

void PyWriteView::setPyTone(int tone) {
    if (tone == _tone)
        return;
    // From tone 4 the next one asks for 5 and comes back to 0; from 0 the previous one asks for -1
    // and gives 4.
    _tone = IndexUtil::getIndexLoop(0, tone, kTones);
    // Has to come before the rebuild, which replaces the player whose timers are stopped here.
    stop();
    build();
}

QChar PyWriteView::markedLetter() const {
    // The null character for an unmarked form or a final without a vowel equals no letter, so the
    // tests for "i" and "ü" then fail.
    return _tone > 0 && _toneIndex >= 0 ? _py[_toneIndex] : QChar();
}

void PyWriteView::build() {
    removeChildren();
    _strokes = make<StrokePlayer>(Callback<void(int)>{this, &PyWriteView::nameStroke});
    const MovieClip* marked = nullptr;
    double x = 0;
    for (int i = 0; i < _py.size(); ++i) {
        // Skipped letters still count in `i`, which therefore stays comparable with `_toneIndex`.
        if (!kLettersOfFinals.contains(_py[i]))
            continue;
        const bool dotless = i == _toneIndex && markedLetter() == 'i';
        MovieClip* letter = addClip("PwWrite_" + (dotless ? kDot : PyUtil::toPyToneOfNum(_py[i])));
        if (!letter)
            continue;
        letter->setX(x);
        x += letter->width() + PY_PADDING;
        if (i == _toneIndex)
            marked = letter;
    }
    // Added after the letters, so that the mark is also written last.
    if (marked && _tone > 0)
        addToneMark(*marked);
}

MovieClip* PyWriteView::addClip(const QString& className) {
    const auto clip = MovieClip::fromLibrary(className);
    if (!_strokes->add(clip))
        return nullptr;
    clip->setName(className);
    addChild(clip);
    return clip;
}

void PyWriteView::addToneMark(const Element& letter) {
    MovieClip* mark = addClip("PwTone" + QString::number(_tone));
    if (!mark)
        return;
    const bool overI = markedLetter() == 'i';
    // Centred over most letters. Over the "i" the rising mark starts at the letter's left edge,
    // and the falling one ends 14 into it: a mark 50 wide is inset by -36.
    const double inset = overI && _tone == 2   ? 0
                         : overI && _tone == 4 ? kFallingOverlap - mark->width()
                                               : (letter.width() - mark->width()) / 2;
    // Up is negative: y plus the mark's height comes to -12 over "a", -16 over "i" and -32 over
    // "ü".
    const int rise = overI ? kRiseOverI : markedLetter() == u'ü' ? kRiseOverDots : 0;
    mark->setPosition(letter.x() + inset, -mark->height() - TONE_PADDING - rise);
}

void PyWriteView::nameStroke(int index) const {
    QStringList names = _recordings;
    // A marked "i" is drawn from the clip without the dot; its name must go too, or the later
    // names would lag one stroke behind.
    if (markedLetter() == 'i')
        names.removeOne(kDot);
    // An index past the names belongs to the tone mark, whose strokes follow those of the letters.
    if (index < names.size()) {
        SoundPlayer::stop();
        SoundPlayer::playPyBh(names[index]);
    } else if (_tone > 0) {
        SoundPlayer::playSound(QString("data/sound/tone%1.mp3").arg(_tone));
    }
}

void PyWriteView::nextPlay() {
    if (!isPlaying())
        _strokes->playNext();
}

void PyWriteView::replayPlay() {
    if (isPlaying())
        return;
    if (_strokes->isPlayingAll())
        _strokes->wipe();
    // Before anything has been played the index is -1, for which no stroke is played.
    playIndex(_strokes->index());
}

void PyWriteView::stop() {
    SoundPlayer::stop();
    _strokes->stop();
}
