/*
 * Resolves paths against the application folder of the current run and reads, writes, renames and
 * sweeps files under the resulting absolute names. Blocking and background reads end in one helper
 * that uses no run state. Writes go through a draft: a hidden file beside the target is created,
 * filled, synced and renamed over it, and the draft's destructor removes what was not committed. A
 * relative path means something only once the run's folders have been set.
 */
#include "platform/io/Files.h"

#include "platform/core/Loop.h"
#include "platform/core/Run.h"
#include "platform/core/Trace.h"
#include "platform/io/Http.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace {

// 268,435,456 bytes, which still fits an int before it widens to qint64.
constexpr qint64 kLargestFile = 256 << 20;
constexpr QLatin1String kDraftPrefix(".qiko-draft-");

/// Not made of the process id, which a box hands out the same at every start.
const QString& ownDraftPrefix() {
    // Drawn once per process, at the first call, and the same from then on for making drafts and
    // for sparing them in a sweep. A draw of 0xab12 would give ".qiko-draft-ab12-".
    static const QString prefix =
        kDraftPrefix + QString::number(QRandomGenerator::system()->generate64(), 16) + '-';
    return prefix;
}

QString draftBeside(const QString& path) {
    // Atomic, so that two threads making drafts at the same moment get different numbers. The
    // draft sits in the target's own folder because a rename cannot cross file systems.
    static std::atomic<quint64> count;
    return QFileInfo(path).absolutePath() + '/' + ownDraftPrefix() + QString::number(++count);
}

bool renameAbsolute(const QString& from, const QString& to) {
    // The C function replaces an existing target in one step, where QFile::rename would refuse.
    return std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

void noteMissing(const QString& path) {
    // Only a path inside the application folder comes back relative, so a missing file elsewhere
    // is not journalled.
    if (const QString name = Files::abbreviate(path); QDir::isRelativePath(name))
        Journal::note(Journal::Topic::Missing, name);
}

bool createParent(const QString& absolutePath) {
    return QDir().mkpath(QFileInfo(absolutePath).absolutePath());
}

// Touches no state of the run, so that the worker thread may call it.
Bytes readAbsolute(const QString& path) {
    QFile file(path);
    // Being a regular file is tested before opening, as opening a pipe could block. A file of
    // exactly the largest size still passes.
    if (!QFileInfo(path).isFile() || file.size() > kLargestFile || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // After a read error readAll returns what it had got, so the error has to be asked for. An
    // empty file is a success with empty bytes.
    return file.error() == QFileDevice::NoError ? Bytes(bytes) : std::nullopt;
}

} // namespace

Files::Folders Files::foldersFor(const QString& application, const QString& home) {
    const QString applicationFolder = QDir(application).absolutePath();
    if (!home.isEmpty()) {
        const QString root = QDir(home).absolutePath();
        // Only the documents folder is made here; a write into storage makes its own parent
        // folders.
        QDir().mkpath(root + "/documents");
        return {applicationFolder, root + "/documents", root + "/storage"};
    }
    return {applicationFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/qiko"};
}

void Files::setFolders(const Folders& folders) {
    perRun<Folders>() = folders;
}

const Files::Folders& Files::folders() {
    return perRun<Folders>();
}

QString Files::resolve(const QString& path) {
    // The cleaning works on the text alone: with "/opt/app" as the application folder, "data/../x"
    // becomes "/opt/app/x". An empty path becomes the application folder itself, and leading ".."
    // segments can climb out of it; `inside` is the check for names that must stay below a folder.
    return QDir::cleanPath(path.startsWith('/') ? path : folders().application + '/' + path);
}

QString Files::abbreviate(const QString& path) {
    if (isAddress(path))
        return path;
    // The closing slash keeps "/opt/app2/x" from passing for a part of "/opt/app".
    const QString prefix = folders().application + '/';
    const QString absolute = resolve(path);
    return absolute.startsWith(prefix) ? absolute.mid(prefix.size()) : absolute;
}

std::optional<QString> Files::inside(const QString& folder, const QString& name) {
    // Whole segments are compared, so "a..b" is allowed while "a/../b" is refused, even though it
    // would stay inside. A null character would end the name early in a system call.
    if (name.startsWith('/') || name.contains('\\') || name.contains(QChar::Null) ||
        name.split('/').contains(".."))
        return std::nullopt;
    const QString path = QDir::cleanPath(folder + '/' + name);
    // An empty name or "." cleans to the folder itself and gives none, so a result lies strictly
    // below the folder.
    return path == QDir::cleanPath(folder) ? std::nullopt : std::optional(path);
}

bool Files::isAddress(const QString& location) {
    return location.startsWith("http://", Qt::CaseInsensitive) ||
           location.startsWith("https://", Qt::CaseInsensitive);
}

bool Files::exists(const QString& path) {
    // An empty path would resolve to the application folder and be found, so it is ruled out
    // first, and it is not journalled either.
    const bool found = !path.isEmpty() && QFileInfo::exists(resolve(path));
    if (!found && !path.isEmpty())
        noteMissing(path);
    return found;
}

QStringList Files::entries(const QString& folder) {
    // Hidden names, drafts among them, are left out because QDir::Hidden is not asked for.
    return QDir(resolve(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

bool Files::createFolder(const QString& folder) {
    return QDir().mkpath(resolve(folder));
}

bool Files::remove(const QString& path) {
    return QFile::remove(resolve(path));
}

bool Files::removeTree(const QString& folder) {
    // A relative path, the empty one included, would name a part of the application folder.
    return folder.startsWith('/') && QDir(folder).removeRecursively();
}

bool Files::rename(const QString& from, const QString& to) {
    return createParent(resolve(to)) && renameAbsolute(resolve(from), resolve(to));
}

Bytes Files::read(const QString& path) {
    return exists(path) ? readAbsolute(resolve(path)) : std::nullopt;
}

void Files::fetch(const QString& location, Callback<void(Bytes)> done) {
    // `exists` and `resolve` use the run's folders and therefore run here; only the finished
    // absolute path goes to the worker. A missing file is also answered by a posted call, so
    // `done` never runs inside `fetch`.
    if (isAddress(location))
        Http::get(location, std::move(done));
    else if (exists(location))
        Loop::compute<Bytes>([path = resolve(location)] { return readAbsolute(path); }, std::move(done));
    else
        Loop::post({done.owner(), [done] { done(std::nullopt); }});
}

bool Files::write(const QString& path, const QByteArray& bytes, Access access) {
    Draft draft(resolve(path), access);
    return draft.append(bytes) && draft.commit();
}

bool Files::copy(const QString& from, const QString& to) {
    // The whole file passes through memory, so the size limit of `read` holds here too. The copy
    // gets shared access, whatever the permissions of the source.
    const Bytes bytes = read(from);
    return bytes && write(to, *bytes);
}

Files::Draft::Draft(const QString& path, Access access)
    : _path(path), _file(std::make_unique<QFile>(draftBeside(path))) {
    // Read and write for the owner, and read for all others when shared, less the umask. They are
    // given to `open`, so the file never exists with wider rights.
    auto permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (access == Access::Shared)
        permissions |= QFile::ReadGroup | QFile::ReadOther;
    // NewOnly fails on a name that exists instead of writing into that file. A failure shows only
    // in `_sound`, which makes each later step fail.
    _sound = createParent(path) && _file->open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions);
}

Files::Draft::~Draft() {
    // After a commit nothing has this name any more.
    _file->remove();
}

bool Files::Draft::append(QByteArrayView bytes) {
    // Once false, `_sound` stays false, and a short write counts as a failure. So a caller may
    // append many times and look only at the result of `commit`.
    _sound = _sound && (bytes.isEmpty() || _file->write(bytes.data(), bytes.size()) == bytes.size());
    return _sound;
}

QString Files::Draft::written() {
    // Without the flush, someone opening the file by name could miss bytes still in QFile's
    // buffer.
    _sound = _sound && _file->flush();
    return _sound ? _file->fileName() : QString();
}

bool Files::Draft::commit() {
    // The order matters: Qt's buffer goes to the kernel, the data to the disk, and only then does
    // the name change. Renaming first could leave an incomplete file under the final name after a
    // power cut. The exchange makes a second commit, or an append after the first, return false.
    return std::exchange(_sound, false) && _file->flush() && ::fdatasync(_file->handle()) == 0 &&
           renameAbsolute(_file->fileName(), _path);
}

void Files::sweepDrafts(const QString& folder) {
    // Resolved before the work is handed over, as `resolve` reads the folders of the run.
    const auto sweep = [folder = resolve(folder)] {
        // The names begin with a dot, so without QDir::Hidden the iterator would pass them by.
        QDirIterator drafts(folder, {QString(kDraftPrefix) + '*'}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
        while (drafts.hasNext()) {
            if (const QFileInfo draft = drafts.nextFileInfo(); !draft.fileName().startsWith(ownDraftPrefix()))
                QFile::remove(draft.filePath());
        }
    };
    Loop::aside(sweep);
}
