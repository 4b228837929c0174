/*
 * Runs a fill-in test over a list of sentences: it shows one with its blanks, takes an option by
 * key and moves on once the blanks are filled. A question starts in ask(), which builds it, draws
 * the sentence, replaces the grid and returns to the sentence row. Released keys then go to a
 * handler chosen by _menuType, which enter() changes together with the visibility of arrows and
 * grid. The answer that completes a question arms _advance, whose timer calls ask() again; ask()
 * stops that timer first, so a manual step is not followed by a second jump.
 */
#include "practice/app/FillInScene.h"

#include "frame/utils/FocusUtil.h"
#include "frame/utils/IndexUtil.h"
#include "frame/utils/SoundPlayer.h"

namespace {

constexpr auto kNoQuestion = "此文本没有出题";
constexpr Rgb kBlankColor = 0xFF2222;
constexpr double kArrowY = 204;
constexpr int kGridY = 440, kGridHeight = 280;
constexpr GridConfig kGridConfig{.col = FillInQuestion::kOptions, .row = 1, .hSpace = 50, .hPading = 50};
constexpr int kAdvanceDelay = 3000;
/// Parts two open blanks that stand side by side, so that the class sees two characters go in. A no-break
/// space, so that a line cannot end there and leave the gap out.
constexpr auto kBlankGap = "\u00A0\u00A0";

// Accepts null, because a clip can be absent from the layout or library, and the grid is null for
// a question without options.
void setShown(Element* element, bool shown) {
    if (element)
        element->setVisible(shown);
}

} // namespace

FillInScene::FillInScene(QStringList lines, const QString& curString, const Style& style)
    : _style(style), _hzStringArray(std::move(lines)) {
    // Filtering comes before the lookup, so that _curIndex counts in the filtered list. With lines
    // of 2, 5 and 6 characters and the last as `curString`, the index is 1, not 2. A string that
    // is absent or was filtered out gives -1, which becomes 0.
    _hzStringArray.removeIf([](const QString& line) { return line.size() < kLeastSentence; });
    _curIndex = std::max<qsizetype>(_hzStringArray.indexOf(curString), 0);
}

void FillInScene::load() {
    BaseScene::load();
    // Past this check the list is never empty, which ask() needs to index it and answer() needs to
    // take a remainder by its size.
    if (_hzStringArray.isEmpty()) {
        Global::alert(_style.emptyMessage);
        endScene();
        return;
    }
    loadSwf("data/swf_ui/hz_test1.swf", {this, &FillInScene::onLayout});
}

void FillInScene::onLayout(MovieClip* layout) {
    TextField* field = getTextField(layout, "hz_string");
    if (!field)
        return loadError();
    addUI(layout);
    _exitBtn = addCornerButton("ExitBtn", Align::Left);
    _leftArrow = addArrow(0, 1);
    _rightArrow = addArrow(Global::WIDTH, -1);
    _field = sentenceField(*field);
    _field->setWordWrap(true);
    // Kept once as the base for drawSentence(), which moves the field; starting from the field's
    // current y would add up the rises.
    _oneLineY = _field->y();
    ask(_curIndex);
}

Ref<MovieClip> FillInScene::addArrow(double x, double direction) {
    auto arrow = MovieClip::fromLibrary("LeftArraw");
    if (arrow)
        arrow->setScaleX(direction);
    addUI(arrow, x, kArrowY);
    return arrow;
}

void FillInScene::ask(qsizetype index) {
    _advance.stop();
    _curIndex = index;
    _pastEnd = false;
    const QString& sentence = _hzStringArray[index];
    _question = FillInQuestion(sentence, Global::_userInfo->_studyedBuf, labelsFor(sentence));
    drawSentence();
    buildOptions();
    enter(Row::Sentence);
}

void FillInScene::buildOptions() {
    // The old grid goes first, so a question without options leaves _grid null, and Down then
    // alerts instead of entering the options.
    removeChild(std::exchange(_grid, nullptr));
    if (_question.options().isEmpty())
        return Global::alert(kNoQuestion);
    _grid = make<HzGridView>(Global::WIDTH, kGridHeight, _question.options(), optionCells(), kGridConfig);
    _grid->setFocus(true);
    addUI(_grid, 0, kGridY);
    _bKeyFlg = true;
}

void FillInScene::drawSentence() {
    const QString& sentence = _question.sentence();
    const auto& blanks = _question.blanks();
    const auto label = labelsFor(sentence);
    QString text;
    std::vector<TextRun> runs;
    bool lastOpen = false;
    for (qsizetype position = 0; position < sentence.size(); ++position) {
        const auto blank = std::ranges::find(blanks, position, &FillInQuestion::Blank::position);
        const bool open = blank != blanks.end() && !blank->isTrue;
        const QString piece = open ? _style.blankMark : label(sentence[position]);
        // The exchange must stay first in the condition, or a short circuit would leave lastOpen
        // stale. With mark "__", no separator and open blanks at 1 and 2 of "ABCD", the gap puts
        // the marks at 1 and 5 of `text`.
        if (std::exchange(lastOpen, open) && open && QString(_style.separator).isEmpty())
            text += kBlankGap;
        // Offsets count in `text`, since a piece can be longer than its character. A filled blank
        // keeps its colour but loses the underline.
        if (blank != blanks.end()) {
            runs.push_back({static_cast<int>(text.size()), static_cast<int>(piece.size()), kBlankColor,
                            open && _style.underlinedBlank});
        }
        text += piece + _style.separator;
    }
    _field->setText(blanks.empty() ? plainText(sentence) : text);
    _field->setRuns(std::move(runs));
    _field->setHeight(_field->textHeight() + _style.bottomMargin);
    _field->setY(_oneLineY - (_field->numLines() > 1 ? _style.twoLineRise : 0));
}

void FillInScene::enter(Row row) {
    _menuType = row;
    setShown(_leftArrow, row == Row::Sentence && _curIndex > 0);
    setShown(_rightArrow, row == Row::Sentence && _curIndex < _hzStringArray.size() - 1);
    setShown(_grid, row == Row::Options);
    setShown(getMovieClip(mainMovieClip(), "ts"), row != Row::Options);
    if (row == Row::Exit)
        FocusUtil::setFocus(_exitBtn);
    else
        FocusUtil::removeFocus();
}

void FillInScene::keyHandle(const KeyEvent& e) {
    if (e.isDown())
        return;
    SoundPlayer::playSelect();
    if (e.keyCode == Key::Back)
        endScene();
    else if (!_field)
        return;
    else if (_menuType == Row::Options)
        onOptionsKey(e.keyCode);
    else if (_menuType == Row::Sentence)
        onSentenceKey(e.keyCode);
    else if (e.keyCode == Key::Down)
        enter(Row::Sentence);
}

// Right on the last sentence only alerts and sets _pastEnd; a second Right starts again at 0. Left
// in that state asks the last sentence anew instead of stepping back.
void FillInScene::onSentenceKey(Key key) {
    switch (key) {
    case Key::Left:
        if (_pastEnd || _curIndex > 0)
            ask(_pastEnd ? _curIndex : _curIndex - 1);
        else
            Global::alert("已经是第一道题了");
        break;
    case Key::Right:
        if (_curIndex < _hzStringArray.size() - 1)
            ask(_curIndex + 1);
        else if (std::exchange(_pastEnd, true))
            ask(0);
        else
            Global::alert("已经是最后一道题了，按向右键重新答题");
        break;
    case Key::Up: enter(Row::Exit); break;
    case Key::Down: _grid ? enter(Row::Options) : Global::alert(kNoQuestion); break;
    default: break;
    }
}

void FillInScene::onOptionsKey(Key key) {
    if (key == Key::Left || key == Key::Right) {
        // The step can give -1 or kOptions, so it passes through getIndexLoop() before it is
        // stored.
        const int index = _grid->_curIndex + (key == Key::Left ? -1 : 1);
        _grid->_curIndex = IndexUtil::getIndexLoop(0, index, FillInQuestion::kOptions - 1);
        _grid->update();
        _bKeyFlg = true;
    } else if (key == Key::Up) {
        enter(Row::Sentence);
    } else if (key == Key::Ok && _bKeyFlg && !_question.isComplete()) {
        answer();
    }
}

void FillInScene::answer() {
    if (!_question.answer(_grid->_curIndex)) {
        // OK is ignored until the sound has ended, the cursor has moved or a new question has
        // come.
        _bKeyFlg = false;
        SoundPlayer::playEffect("wrongSou01", {this, [this] {
                                                   SoundPlayer::playTrue(false);
                                                   _bKeyFlg = true;
                                               }});
        return;
    }
    SoundPlayer::playTrue(true);
    drawSentence();
    _star.play(*this);
    SoundPlayer::playEffect("great");
    if (_question.isComplete())
        _advance.once(kAdvanceDelay, {this, [this] { ask((_curIndex + 1) % _hzStringArray.size()); }});
}

void FillInScene::unload() {
    if (FocusUtil::isFocus(_exitBtn))
        FocusUtil::removeFocus();
    BaseScene::unload();
}
