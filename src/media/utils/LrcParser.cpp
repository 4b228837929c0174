/*
 * Reads lyrics line by line, taking the time from the first bracketed tag and the text from what
 * follows it. Lines without a tag, a readable time or any text are left out.
 */
#include "media/utils/LrcParser.h"

#include <QRegularExpression>

namespace {

constexpr qint64 kLatest = std::numeric_limits<int>::max();

/// 0 when the text does not begin with a number.
qint64 leadingNumber(QStringView text) {
    qint64 number = 0;
    for (const QChar digit : text.trimmed()) {
        if (digit < u'0' || digit > u'9')
            break;
        // Capping at every digit keeps a long run of digits from overflowing.
        number = std::min(number * 10 + digit.digitValue(), kLatest);
    }
    return number;
}

/// Only two digits are hundredths, so ".5" is 5 ms. Stored files are timed by this rule.
qint64 millisecondsOf(QStringView fraction) {
    const qint64 value = leadingNumber(fraction) * (fraction.size() == 2 ? 10 : 1);
    // A longer fraction loses its last digit: ".1234" gives 123 ms.
    return value > 1000 ? value / 10 : value;
}

std::optional<int> timeOf(const QString& tag) {
    const qsizetype colon = tag.indexOf(':');
    const qsizetype dot = tag.indexOf('.');
    // This also drops tags such as "[ti:Song]", which hold no time.
    if (colon < 0 || dot < 0)
        return std::nullopt;
    // The number stops at the colon, so the whole tag yields the minutes: "01:05.50" gives 65
    // seconds, then 65500 ms.
    const qint64 seconds = leadingNumber(tag) * 60 + (dot > colon ? leadingNumber(tag.mid(colon + 1)) : 0);
    return static_cast<int>(std::min(seconds * 1000 + millisecondsOf(tag.mid(dot + 1)), kLatest));
}

} // namespace

KscInfo LrcParser::parse(const QString& lrc, bool replacePun) {
    static const QRegularExpression kLineBreaks("[\r\n]+");
    KscInfo info;
    for (const QString& line : lrc.split(kLineBreaks)) {
        const qsizetype open = line.indexOf('[');
        const qsizetype close = line.indexOf(']');
        // A missing ']' is -1 and is caught here too.
        if (open < 0 || close < open)
            continue;
        const auto time = timeOf(line.mid(open + 1, close - open - 1));
        if (const QString text = line.mid(close + 1); time && !text.isEmpty())
            info.addLine({text, *time, *time, {}, {}, replacePun});
    }
    return info;
}
