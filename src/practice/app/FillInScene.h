#pragma once

#include "frame/ui/BaseScene.h"
#include "frame/ui/HzGridView.h"
#include "practice/app/EffectClip.h"
#include "practice/app/FillInQuestion.h"

/// What the character test and the pinyin test share: the sentences of a media text, one at a time with its
/// blanks, over a row of four options.
class FillInScene : public BaseScene {
public:
    void keyHandle(const KeyEvent& e) override;
    const FillInQuestion& question() const { return _question; }

protected:
    /// Where the two tests differ in plain values.
    struct Style {
        const char* emptyMessage;
        /// What stands in an open blank, and after every character or blank.
        const char* blankMark;
        const char* separator;
        bool underlinedBlank;
        /// How much higher a text of two lines stands, and the room beneath the text.
        double twoLineRise, bottomMargin;
    };

    /// Anything shorter makes no sentence.
    static constexpr int kLeastSentence = 3;

    FillInScene(QStringList lines, const QString& curString, const Style& style);

    /// The field for the sentence: the layout's own, or one that takes its place.
    virtual Ref<TextField> sentenceField(TextField& ofLayout) = 0;
    virtual FillInQuestion::Label labelsFor(const QString& sentence) const = 0;
    /// How a sentence without blanks is shown.
    virtual QString plainText(const QString& sentence) const = 0;
    virtual const IGrid& optionCells() const = 0;

private:
    enum class Row { Exit, Sentence, Options };

    void load() override;
    void unload() override;
    void onLayout(MovieClip* layout);
    Ref<MovieClip> addArrow(double x, double direction);

    void ask(qsizetype index);
    void buildOptions();
    void drawSentence();
    void enter(Row row);

    void onSentenceKey(Key key);
    void onOptionsKey(Key key);
    void answer();

    Style _style;
    QStringList _hzStringArray;
    qsizetype _curIndex;
    /// Right was pressed on the last sentence, and the next one starts again.
    bool _pastEnd = false;
    FillInQuestion _question;
    Row _menuType = Row::Sentence;
    bool _bKeyFlg = false;
    Timer _advance;

    Ref<TextField> _field;
    double _oneLineY = 0;
    Ref<MovieClip> _exitBtn, _leftArrow, _rightArrow;
    Ref<HzGridView> _grid;
    EffectClip _star{"GameWriteStar", 1.5};
};
