/*
 * Makes a question with one or two blanks out of a sentence. The constructor chooses the
 * characters, places the blanks in sentence order, labels the right answers in that same order and
 * then mixes them with drawn options. `answer` uses the right answers up from the front, so their
 * remaining number tells which blank is next. A sentence with too few distinct characters is left
 * without blanks.
 */
#include "practice/app/FillInQuestion.h"

#include "dataserver/model/HzModel.h"
#include "dataserver/utils/ChineseText.h"
#include "frame/utils/CommUtil.h"

namespace {

// Counts of a sentence's distinct characters.
constexpr int kTooFewToAsk = 2, kMostForOneBlank = 6;
constexpr int kLeastDistance = 2, kMostPairDraws = 100;

constexpr auto kFallback = "龙舟山谷虎王推开杏子老鼠";
constexpr int kLeastSource = 10, kMostRefusals = 20;

// Keeps first occurrences in their order, on which `twoApart` relies for its outermost pair.
QString distinct(const QString& text) {
    QString kept;
    for (const QChar character : text) {
        if (!kept.contains(character))
            kept += character;
    }
    return kept;
}

// The text must not be empty.
QChar anyOf(const QString& text) {
    return text[Random::below(static_cast<int>(text.size()))];
}

} // namespace

FillInQuestion::FillInQuestion(QString sentence, const QString& taught, const Label& label)
    : _hzString(std::move(sentence)) {
    const QString characters =
        distinct(CommUtil::replaceZWPunctuation(CommUtil::replaceYWPunctuation(_hzString)));
    if (characters.size() <= kTooFewToAsk)
        return;
    // Six distinct characters still give one blank, seven give two.
    placeBlanks(chooseBlanked(characters.size() <= kMostForOneBlank ? 1 : 2, chineseOnly(taught)));
    for (const Blank& blank : _blanks)
        _rightAsw << label(_hzString[blank.position]);
    if (!_blanks.empty())
        drawOptions(chineseOnly(taught.isEmpty() ? characters : taught), label);
}

QString FillInQuestion::chooseBlanked(int count, const QString& taught) const {
    const QString known = distinct(_hzString).removeIf([&](QChar each) { return !taught.contains(each); });
    // Past this point there are more candidates than blanks, so `twoApart` gets at least three.
    if (known.size() <= count)
        return fillUp(known, count);
    return count == 1 ? QString(anyOf(known)) : twoApart(known);
}

// Draws from the whole sentence, taught or not. Each missing character gets as many draws as the
// sentence is long, so the result may still be too short.
QString FillInQuestion::fillUp(QString chosen, int count) const {
    for (qsizetype missing = count - chosen.size(); missing > 0; --missing) {
        for (qsizetype draw = 0; draw < _hzString.size(); ++draw) {
            if (const QChar drawn = anyOf(_hzString); !chosen.contains(drawn) && HzModel::hzExist(drawn)) {
                chosen += drawn;
                break;
            }
        }
    }
    return chosen;
}

QString FillInQuestion::twoApart(const QString& candidates) const {
    const auto distance = [this](const QString& pair) {
        return std::abs(_hzString.indexOf(pair[0]) - _hzString.indexOf(pair[1]));
    };
    const QString outermost = candidates.first(1) + candidates.back();
    // With first occurrences at 0, 1 and 5, the pair 0 and 1 is refused and the others pass; the
    // same character drawn twice has distance 0. If even the outermost are no more than 2 apart,
    // nothing is drawn.
    for (int draw = 0; distance(outermost) > kLeastDistance && draw < kMostPairDraws; ++draw) {
        QString pair = anyOf(candidates);
        pair += anyOf(candidates);
        if (distance(pair) >= kLeastDistance)
            return pair;
    }
    return outermost;
}

void FillInQuestion::placeBlanks(QString blanked) {
    for (qsizetype position = 0; position < _hzString.size(); ++position) {
        const QChar character = _hzString[position];
        const bool besideBlank = !_blanks.empty() && _blanks.back().position == position - 1;
        // Two blanks side by side are hard to read, so a character that comes again waits for that.
        if (blanked.contains(character) && !(besideBlank && _hzString.count(character) > 1)) {
            // Each character is blanked once. With both 水 and 山 chosen in 水山有山, 水 is blanked at 0,
            // 山 is passed over at 1 and blanked at 3.
            blanked.remove(character);
            _blanks.push_back({position});
        }
    }
}

void FillInQuestion::drawOptions(QString source, const Label& label) {
    if (distinct(source).size() < kLeastSource)
        source += kFallback;
    // Starting from the right answers guarantees that they are among the options.
    QStringList options = _rightAsw;
    for (int refusals = 0; options.size() < kOptions;) {
        if (const QString drawn = label(anyOf(source)); !drawn.isEmpty() && !options.contains(drawn)) {
            options << drawn;
            refusals = 0;
        } else if (++refusals > kMostRefusals) {
            // After 21 refusals in a row the source counts as exhausted, and `_options` is not
            // set.
            return;
        }
    }
    _options = CommUtil::randomArray(options);
}

bool FillInQuestion::answer(int option) {
    // `isComplete` is asked first, because `first` needs a list that is not empty.
    if (isComplete() || _options.value(option) != _rightAsw.first())
        return false;
    // Of two blanks, two answers left mean index 0 and one left means index 1, so this must come
    // before the removal.
    _blanks[_blanks.size() - _rightAsw.size()].isTrue = true;
    _rightAsw.removeFirst();
    return true;
}
