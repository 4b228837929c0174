#pragma once

#include "platform/io/Files.h"

/// HTTP and HTTPS, with certificates checked. An error status, a body cut short and 30 seconds without a
/// byte are failures. `done` is called once, after the present event; a transfer ends with its owner.
namespace Http {

using Form = QList<std::pair<QString, QString>>;
/// The bytes received so far, and their total or 0 while it is unknown.
using Progress = Callback<void(qint64 received, qint64 total)>;

void get(const QString& address, Callback<void(Bytes)> done, Progress progress = {});
void post(const QString& address, const Form& form, Callback<void(Bytes)> done);
/// Streams to a temporary file, which replaces `path` only when it is complete.
void download(const QString& address, const QString& path, Callback<void(bool)> done, Progress progress = {});

} // namespace Http
