#pragma once

#include "media/entry/KscInfo.h"

#include <optional>

/// Reads a subtitle file, which is KSC when it holds JSON and LRC when it does not.
namespace SubtitleFile {

/// UTF-8, unless a byte-order mark says otherwise.
QString decode(const QByteArray& bytes);
/// None for the JSON value null. KSC lines always lose their punctuation, LRC lines with `removePun`.
std::optional<KscInfo> parse(const QByteArray& bytes, bool removePun);

} // namespace SubtitleFile
