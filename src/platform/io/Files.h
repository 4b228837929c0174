#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <optional>

class QFile;

/// The bytes of a read or a transfer; none when it failed.
using Bytes = std::optional<QByteArray>;

/// Files and folders. A path is absolute, or relative to the application folder. Whatever is asked of the
/// application folder and is not there goes to the journal as missing.
namespace Files {

struct Folders {
    QString application; ///< Read-only: "data/" and below.
    QString documents;
    QString storage; ///< Private to the application.
};

/// The folders under `home`, or the user's own when it is empty.
Folders foldersFor(const QString& application, const QString& home);
void setFolders(const Folders& folders);
const Folders& folders();

/// The absolute form of a path.
QString resolve(const QString& path);
/// The other way round: relative when the path lies in the application folder, else as it is.
QString abbreviate(const QString& path);
/// `name` under `folder`; none when a name from outside would lead elsewhere.
std::optional<QString> inside(const QString& folder, const QString& name);
/// Whether a location is an http or https address rather than a path.
bool isAddress(const QString& location);

bool exists(const QString& path);
/// The names of the files and folders in a folder, sorted.
QStringList entries(const QString& folder);
bool createFolder(const QString& folder);
bool remove(const QString& path);
bool removeTree(const QString& folder);
/// Replaces `to` in one step.
bool rename(const QString& from, const QString& to);

/// Reads a regular file of a sane size.
Bytes read(const QString& path);
/// Reads a path or downloads an address, and calls `done` once, after the present event.
void fetch(const QString& location, Callback<void(Bytes)> done);

enum class Access { Shared, OwnerOnly };
/// Writes a temporary file, syncs it and renames it, making folders as needed: whole or not at all.
bool write(const QString& path, const QByteArray& bytes, Access access = Access::Shared);
bool copy(const QString& from, const QString& to);

/// A file written piece by piece, which takes the place of `path`, an absolute one, only on `commit`.
class Draft {
public:
    explicit Draft(const QString& path, Access access = Access::Shared);
    ~Draft();

    bool append(QByteArrayView bytes);
    /// The file that takes the place of `path`, with all that was appended; empty after a failure.
    QString written();
    /// False when this or any earlier step failed; what was at `path` is then untouched.
    bool commit();

private:
    QString _path;
    std::unique_ptr<QFile> _file;
    bool _sound = false;
};

/// Removes, aside from the loads, the drafts that a power cut has left in a folder and below it; a large
/// folder on slow storage delays no picture. The drafts of this process stay.
void sweepDrafts(const QString& folder);

} // namespace Files
