#pragma once

#include "platform/text/TextField.h"

#include <QStringList>

/// The editing of one input field: its rules, and the pinyin that waits to become a character. Internal to
/// the platform.
class Typing {
public:
    using CandidateSource = std::function<QStringList(const QString& pinyin)>;
    static constexpr int kPageSize = 8;

    Typing(TextField& field, CandidateSource source);

    TextField* field() const { return _field; }
    bool accepts(QChar character) const;
    bool takesChinese() const { return _source && _rules.allowed.isEmpty(); }

    /// While on, small letters spell pinyin, a blank takes the first candidate and a digit the one it counts.
    bool chinese() const { return _chinese; }
    void setChinese(bool chinese);

    void type(QChar character);
    void erase();
    /// Enters the waiting pinyin as plain letters.
    void finish();

    const QString& pinyin() const { return _pinyin; }
    /// The candidates of the present page.
    QStringList candidates() const { return _candidates.mid(_page * kPageSize, kPageSize); }
    void choose(int index);
    bool canTurnPage(int step) const;
    void turnPage(int step);

private:
    void spell(const QString& pinyin);
    void insert(const QString& text);
    void write(const QString& text);

    Weak<TextField> _field;
    InputRules _rules;
    CandidateSource _source;
    bool _chinese;
    QString _pinyin;
    QStringList _candidates;
    int _page = 0;
};
