#pragma once

#include "platform/io/Files.h"

#include <functional>

/// HTTP and HTTPS, with certificates checked. An error status, a body cut short, 30 seconds without a
/// byte, a body larger than its ceiling and a transfer past its deadline are failures. `done` is called once,
/// after the present event; a transfer ends with its owner.
namespace Http {

/// What one transfer may take. The deadline runs on the player's clock, from the request to the last byte.
struct Limits {
    qint64 largest = 8 << 20;
    /// Time for the ceiling at 512 kbit/s.
    int deadline = 180'000;
};

using Form = QList<std::pair<QString, QString>>;
/// The bytes received so far, and their total or 0 while it is unknown.
using Progress = Callback<void(qint64 received, qint64 total)>;

void get(const QString& address, Callback<void(Bytes)> done, Progress progress = {}, Limits limits = {});
/// Why a transfer that had an answer was given up: its body passed its ceiling, or its deadline came while
/// it arrived.
enum class Refusal { TooLarge, TooSlow };
using Refused = Callback<void(Refusal)>;

/// `refused`, when given, hears before `done` why an answer was refused.
void post(const QString& address, const Form& form, Callback<void(Bytes)> done, Limits limits = {},
          Progress progress = {}, Refused refused = {});
/// Whether a complete file, still beside its place, may take it.
using Accept = std::function<bool(const QString& file)>;
/// Streams to a temporary file, which replaces `path` only when it is complete and `accept`, if given, takes
/// it.
void download(const QString& address, const QString& path, Callback<void(bool)> done, Progress progress = {},
              Limits limits = {}, Accept accept = {});

} // namespace Http
