#pragma once

#include "platform/io/Files.h"
#include "server/StandIn.h"

#include <QTemporaryDir>

/// A site that a test fills itself, and the stand-in that serves it. Its institution has the code "sun1"
/// and the id 7.
struct SmallSite {
    explicit SmallSite(const QByteArray& courses = "{}") {
        put("server/institution.json", R"({"code": "sun1", "eid": 7, "name": "阳光幼儿园"})");
        put("server/courses.json", courses);
        start(QDate(2026, 3, 18));
    }

    void start(QDate date) {
        server.emplace(StandIn::Options{folder.filePath("site"), folder.filePath("state"), date});
    }
    /// Adds a file and gives its address, if the stand-in is running.
    QString put(const QString& path, const QByteArray& bytes) {
        Files::write(folder.filePath("site/" + path), bytes);
        return server ? address(path) : QString();
    }
    QString address(const QString& path) const { return server->baseAddress() + '/' + path; }

    QTemporaryDir folder;
    std::optional<StandIn> server;
};
