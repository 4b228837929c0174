#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The folder that the stand-in serves. Its subfolder "server" is the stand-in's own and is not served.
class Site {
public:
    explicit Site(const QString& folder);

    /// The file that a request's path names; none when it is missing or not to be served.
    std::optional<QString> find(const QString& path) const;
    /// Without the folder "server" only files are served, and every login is refused.
    bool hasInstitution() const;
    /// A file of the folder "server". Throws `std::runtime_error` when it cannot be read.
    QByteArray readOwn(const QString& name) const;

    /// Whether a file is a list, a descriptor or a page, in which "{base}" stands for the base address.
    static bool namesAddresses(const QString& file);
    static const char* contentType(const QString& file);

private:
    QString _root;
};

std::optional<QByteArray> readFile(const QString& path);
