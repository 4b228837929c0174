#pragma once

#include "platform/io/Files.h"

#include <functional>
#include <mutex>

struct zip;

/// A zip archive being read. Every entry is checked against its size and CRC. An archive touches no state
/// of the run once it is open, so it may then be handed to the worker thread.
class Zip {
public:
    /// Both give null for what is no archive, claims an absurd size, or has entries that share their bytes
    /// or inflate far beyond what any real content does.
    static std::unique_ptr<Zip> open(const QString& path);
    static std::unique_ptr<Zip> fromBytes(const QByteArray& bytes);

    /// An archive of these entries, deflated.
    static QByteArray pack(const QList<std::pair<QString, QByteArray>>& entries);

    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;
    ~Zip();

    /// In the archive's order; a folder's name ends in "/".
    const QStringList& names() const { return _names; }
    /// What the entries claim together, and one entry; the unpacking holds each to its claim.
    quint64 content() const { return _content; }
    std::optional<quint64> size(const QString& name) const;
    /// None also for an entry larger than `largest`, which is then not inflated.
    Bytes read(const QString& name, qsizetype largest = 256 << 20) const;
    /// Streams an entry to an absolute path, whole or not at all.
    bool extract(const QString& name, const QString& path) const;

private:
    Zip(zip* archive, QByteArray bytes) : _archive(archive), _bytes(std::move(bytes)) {}
    static std::unique_ptr<Zip> adopt(zip* archive, const QByteArray& bytes, qint64 archiveSize);
    bool stream(const QString& name, const std::function<bool(QByteArrayView)>& take) const;

    mutable std::mutex _reading;
    zip* _archive;
    QByteArray _bytes;
    QStringList _names;
    quint64 _content = 0;
};
