#pragma once

#include "dataserver/utils/Errand.h"
#include "platform/io/Files.h"

#include <functional>
#include <optional>

class Zip;

/// The reader of one zip archive: single entries by name, or the whole archive unpacked into a folder.
class ZipUtil : public Errand {
public:
    /// A file that is missing or is no archive gives a reader without entries.
    explicit ZipUtil(const QString& zipfile);

    bool isOpen() const { return _archive != nullptr; }
    Bytes getZipFile(const QString& fileName, qsizetype largest = 256 << 20) const;
    /// What the entries claim together when unpacked; 0 without an archive.
    quint64 content() const;
    /// What the largest entry claims; 0 without an archive.
    quint64 largestEntry() const;
    /// In the archive's order; none without an archive.
    QStringList names() const;
    /// Unpacks one file at a time into `root`, by default the app root. Never reports from within the call.
    void unZip(const QString& root = {});
    void close();

    /// Called after each file; `done` equal to `total` is the end.
    Callback<void(int done, int total)> unZipProgress;
    /// Called in place of the end when an entry is damaged, too large or cannot be written.
    Action unZipFailed;

    /// For a data package: an entry too large fails the unpacking, and an entry that `keepsOut` is left out.
    /// Both are judged by the path that the entry would be written to, relative to the root and cleaned, so
    /// that "./a", ".//a" and "a" are one. A database is unpacked beside its place, and `places` puts it
    /// there or leaves the old one, and says which.
    struct Guard {
        quint64 largest;
        std::function<bool(const QString& path)> keepsOut;
        std::function<bool(const QString& unpacked, const QString& path)> places;
    };
    std::optional<Guard> guard;

    /// The files that the unpacking has written so far, by their cleaned paths relative to the root.
    const QStringList& placed() const { return _placed; }

private:
    int total() const;
    void takeEntries();
    void onExtracted(bool written);
    void reportEnd();

    std::shared_ptr<const Zip> _archive;
    /// A database unpacked beside its place, and that place.
    std::optional<std::pair<QString, QString>> _database;
    /// The entry being written, relative to the root.
    QString _writing;
    QStringList _placed;
    QString _target;
    int _index = 0;
};
