#pragma once

#include "platform/io/Files.h"

/// One folder of teaching documents, as its "doc.json" describes it.
class TeachingDoc : public Object {
public:
    TeachingDoc(QString jsonFile, QString rootFile)
        : _jsonFile(std::move(jsonFile)), _rootFile(std::move(rootFile)) {}

    /// Reads "doc.json" anew and tells whether that succeeded. Nothing is told when the file is missing.
    void load(Callback<void(bool)> complete = {});

    QString _jsonFile;
    QString _rootFile;
    QString _name;
    /// Paths in the folder; empty for a name that would lead out of it.
    QString _iconPath;
    QString _htmlPath;

private:
    bool take(const Bytes& bytes);
};
