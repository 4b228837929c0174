#pragma once

#include "dataserver/utils/Errand.h"
#include "platform/io/Files.h"

class Zip;

/// The reader of one zip archive: single entries by name, or the whole archive unpacked into a folder.
class ZipUtil : public Errand {
public:
    /// A file that is missing or is no archive gives a reader without entries.
    explicit ZipUtil(const QString& zipfile);

    bool isOpen() const { return _archive != nullptr; }
    Bytes getZipFile(const QString& fileName) const;
    /// Unpacks one file at a time into `root`, by default the app root. Never reports from within the call.
    void unZip(const QString& root = {});
    void close();

    /// Called after each file; `done` equal to `total` is the end.
    Callback<void(int done, int total)> unZipProgress;
    /// Called in place of the end when an entry is damaged or cannot be written.
    Action unZipFailed;

private:
    int total() const;
    void takeEntries();
    void onExtracted(bool written);
    void reportEnd();

    std::shared_ptr<const Zip> _archive;
    QString _target;
    int _index = 0;
};
