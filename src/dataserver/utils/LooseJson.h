#pragma once

#include "platform/io/Files.h"

#include <QJsonValue>

/// Reads the server's JSON, in which a number may come as a text and a text as a number.
namespace LooseJson {

/// The object or array in the bytes; undefined when there is neither.
QJsonValue parse(const Bytes& bytes);
/// The whole part of a number or a numeric text; none for anything else.
std::optional<int> number(const QJsonValue& value);
/// Empty for what is neither a text nor a number.
QString text(const QJsonValue& value);

} // namespace LooseJson
