#pragma once

#include "media/entry/KscInfo.h"

/// Reads lines of the form "[mm:ss.ff]text", and skips all others.
namespace LrcParser {

KscInfo parse(const QString& lrc, bool replacePun = false);

} // namespace LrcParser
