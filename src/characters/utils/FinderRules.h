#pragma once

#include "platform/input/InputEvents.h"

#include <QStringList>

/// The rules of the character finder's board: what it holds, how a choice is spelt, what can follow a choice
/// and where the arrows lead. The dictionary numbers its syllables and writes ü as v: "lv4".
namespace FinderRules {

constexpr int kColumns = 12;
constexpr int kTones = 4;

const QStringList& initials();
const QStringList& finals();

/// As it is written, without a tone: "lü", but "ju".
QString written(const QString& initial, const QString& final);
/// As the dictionary has it; tone 0 adds no digit.
QString numbered(const QString& initial, const QString& final, int tone = 0);
/// Whether `syllables`, which are numbered, hold this pair in any tone.
bool combines(const QString& initial, const QString& final, const QStringList& syllables);

/// The initials, the finals, the tones and the strip of characters.
enum class Row { shengmu, yunmu, shengdiao, hanzi };

struct Place {
    Row row = Row::shengmu;
    int index = 0;

    bool operator==(const Place&) const = default;
};

/// Where an arrow leads while the strip holds that many `characters` and shows them from `firstShown` on.
Place move(Place from, Key key, int characters, int firstShown);

} // namespace FinderRules
