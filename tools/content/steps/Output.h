// Where the steps put what they make: the application folder, the stand-in's site, and the data package
// that the player unpacks into its app root folder at the first start. May be used from several threads.
#pragma once

#include "base/Zip.h"

#include <QJsonArray>
#include <QSet>

#include <mutex>

namespace content {

enum class Delivery { FirstStart, OnDemand };

/// The ids of the optional data files.
enum class DataFile { PinyinArchive = 2, MovieSegments = 3, WordPictures = 5 };

class Output {
public:
    Output(QString appFolder, QString siteFolder);

    void app(const QString& path, const QByteArray& bytes);
    void site(const QString& path, const QByteArray& bytes);
    /// A file below the server's upload folder. Returns its address.
    QString upload(const QString& path, const QByteArray& bytes);
    /// A file that has the same path below the server's lesson-media folder and the app root folder.
    void lessonFile(const QString& path, const QByteArray& bytes, Delivery delivery);
    /// A file of the app root folder that only the data package brings.
    void packaged(const QString& path, const QByteArray& bytes);
    /// Offered in the index of optional data files, and packaged too.
    void dataFile(DataFile file, const QByteArray& bytes);

    /// Writes the data package and the lists, and removes what an earlier run made and this one did not.
    void finish(int packageVersion);

private:
    void write(const QString& path, const QByteArray& bytes);
    void removeLeftovers();

    const QString _appFolder;
    const QString _siteFolder;
    std::mutex _guard;
    QSet<QString> _written;
    QStringList _lessonFiles;
    FileSet _package;
    QJsonArray _dataFiles;
};

QByteArray jsonOf(const QJsonValue& value);

} // namespace content
