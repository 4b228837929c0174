/*
 * Edits one field's text under its rules, with pinyin held back until it is resolved. In Chinese
 * mode small letters collect through `spell`, which looks up the candidates; `choose` replaces
 * them with a candidate and `finish` with the plain letters. Changes reach the field through
 * `write`, which also sends `CHANGE`.
 */
#include "platform/input/Typing.h"

namespace {

/// As in "zhuang".
constexpr int kLongestSyllable = 6;

} // namespace

Typing::Typing(TextField& field, CandidateSource source)
    : _field(&field), _rules(field.input().value_or(InputRules{})), _source(std::move(source)),
      _chinese(takesChinese()) {}

bool Typing::accepts(QChar character) const {
    const QString& allowed = _rules.allowed;
    // "A-Z_" is read as the range from A to Z and then "_"; a "-" at either end stands for itself.
    for (int i = 0; i < allowed.size(); ++i) {
        const QChar first = allowed[i];
        if (i + 2 < allowed.size() && allowed[i + 1] == '-')
            i += 2;
        if (character >= first && character <= allowed[i])
            return true;
    }
    return allowed.isEmpty() && character.isPrint();
}

void Typing::setChinese(bool chinese) {
    finish();
    _chinese = chinese && takesChinese();
}

void Typing::type(QChar character) {
    if (_chinese && character >= 'a' && character <= 'z') {
        if (_pinyin.size() < kLongestSyllable)
            spell(_pinyin + character);
    } else if (!_candidates.isEmpty() && (character == ' ' || character.isDigit())) {
        // Digit 3 picks index 2. A 0 gives -1, for which `choose` finds nothing, so the digit is
        // swallowed.
        choose(character == ' ' ? 0 : character.digitValue() - 1);
    } else if (accepts(character)) {
        finish();
        insert(character);
    }
}

void Typing::erase() {
    if (!_pinyin.isEmpty())
        spell(_pinyin.chopped(1));
    else if (_field && !_field->text().isEmpty())
        write(_field->text().chopped(1));
}

void Typing::finish() {
    // Copied first, as `spell` clears `_pinyin`.
    const QString letters = _pinyin;
    spell({});
    insert(letters);
}

void Typing::choose(int index) {
    if (const QString chosen = candidates().value(index); !chosen.isEmpty()) {
        spell({});
        insert(chosen);
    }
}

bool Typing::canTurnPage(int step) const {
    // With 20 candidates the last page is 2, since 3 * 8 is past the end.
    return _page + step >= 0 && (_page + step) * kPageSize < _candidates.size();
}

void Typing::turnPage(int step) {
    if (canTurnPage(step))
        _page += step;
}

void Typing::spell(const QString& pinyin) {
    _pinyin = pinyin;
    _candidates = pinyin.isEmpty() ? QStringList() : _source(pinyin);
    _page = 0;
}

void Typing::insert(const QString& text) {
    if (!_field)
        return;
    // With a limit of 10 and 8 characters present, "zhuang" enters as "zh"; a limit of 0 means no
    // limit.
    const qsizetype room = _rules.maxLength > 0 ? _rules.maxLength - _field->text().size() : text.size();
    if (room > 0 && !text.isEmpty())
        write(_field->text() + text.left(room));
}

void Typing::write(const QString& text) {
    _field->setText(text);
    _field->dispatchEvent(Event(TextField::CHANGE));
}
