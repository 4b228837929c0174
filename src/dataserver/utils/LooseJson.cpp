/*
 * Turns loosely typed JSON into plain values: what cannot be read becomes undefined, none or an
 * empty text.
 */
#include "dataserver/utils/LooseJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QJsonValue LooseJson::parse(const Bytes& bytes) {
    const QJsonDocument document = QJsonDocument::fromJson(bytes.value_or(QByteArray()));
    if (document.isArray())
        return document.array();
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(QJsonValue::Undefined);
}

std::optional<int> LooseJson::number(const QJsonValue& value) {
    bool numeric = value.isDouble();
    const double real = numeric ? value.toDouble() : value.toString().toDouble(&numeric);
    // The range is tested before the cast, which is undefined beyond int. "3.9" gives 3, and NaN
    // fails the comparison too.
    if (numeric && std::abs(real) <= std::numeric_limits<int>::max())
        return static_cast<int>(real);
    return std::nullopt;
}

QString LooseJson::text(const QJsonValue& value) {
    // Sixteen digits keep a long id such as 1234567890123 from turning into 1.23457e+12.
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 16) : value.toString();
}
