#pragma once

#include <QStringList>

#include <functional>
#include <vector>

/// One sentence of a fill-in test: its blanks, which are filled from left to right, and the four options.
class FillInQuestion {
public:
    static constexpr int kOptions = 4;

    /// How a character is shown: as itself, or as its pinyin.
    using Label = std::function<QString(QChar)>;

    struct Blank {
        qsizetype position;
        bool isTrue = false;
    };

    FillInQuestion() = default;
    /// The blanks are characters of `taught` where the sentence has enough of them.
    FillInQuestion(QString sentence, const QString& taught, const Label& label);

    const QString& sentence() const { return _hzString; }
    /// In the order of the sentence; none when it is too short or has no character of the lexicon.
    const std::vector<Blank>& blanks() const { return _blanks; }
    /// The options' labels; none when there is no question.
    const QStringList& options() const { return _options; }

    /// Fills the first open blank when the option shows what belongs there.
    bool answer(int option);
    bool isComplete() const { return _rightAsw.isEmpty(); }

private:
    QString chooseBlanked(int count, const QString& taught) const;
    QString fillUp(QString chosen, int count) const;
    QString twoApart(const QString& candidates) const;
    void placeBlanks(QString blanked);
    void drawOptions(QString source, const Label& label);

    QString _hzString;
    std::vector<Blank> _blanks;
    /// The labels of the blanks that are still open.
    QStringList _rightAsw;
    QStringList _options;
};
