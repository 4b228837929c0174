/*
 * Reads zip archives, and packs new ones in memory, through libzip functions that are looked up at
 * run time. `open` and `fromBytes` both end in `adopt`, which checks the declared sizes before an
 * archive is handed out. `read` and `extract` pull their content through `stream`, which checks it
 * against the declared size as it comes. A lock guards the archive handle, and `stream` holds it
 * while the receiver of the bytes runs.
 */
#include "platform/io/Zip.h"

#include "platform/core/SharedLibrary.h"
#include "platform/core/Trace.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {

constexpr zip_int64_t kMostEntries = 200'000;
// 8 GiB, for the unpacked sizes of all entries together.
constexpr zip_uint64_t kLargestContent = 8ull << 30;
/// Deflate makes at most about 1032 bytes of one; no real content comes near it.
constexpr zip_uint64_t kMostInflation = 1032;
constexpr qsizetype kChunk = 64 << 10;

/// The archive library is loaded when the first archive is opened: with the cryptography that it pulls in,
/// loading it at the program's start would hold up the first picture by some 4 ms, a fifteenth of it.
struct Library : SharedLibrary {
    Library() : SharedLibrary("libzip.so.4") {
        find(open, "zip_open");
        find(openFromSource, "zip_open_from_source");
        find(close, "zip_close");
        find(discard, "zip_discard");
        find(entries, "zip_get_num_entries");
        find(stat, "zip_stat");
        find(statIndex, "zip_stat_index");
        find(fileAdd, "zip_file_add");
        find(fopenIndex, "zip_fopen_index");
        find(fread, "zip_fread");
        find(fclose, "zip_fclose");
        find(sourceBuffer, "zip_source_buffer");
        find(sourceBufferCreate, "zip_source_buffer_create");
        find(sourceFree, "zip_source_free");
        find(sourceKeep, "zip_source_keep");
        find(sourceStat, "zip_source_stat");
        find(sourceOpen, "zip_source_open");
        find(sourceRead, "zip_source_read");
        find(sourceClose, "zip_source_close");
    }

    // Taking the types from zip.h lets the compiler check each call, although the functions are
    // found by name only at run time.
    decltype(&zip_open) open;
    decltype(&zip_open_from_source) openFromSource;
    decltype(&zip_close) close;
    decltype(&zip_discard) discard;
    decltype(&zip_get_num_entries) entries;
    decltype(&zip_stat) stat;
    decltype(&zip_stat_index) statIndex;
    decltype(&zip_file_add) fileAdd;
    decltype(&zip_fopen_index) fopenIndex;
    decltype(&zip_fread) fread;
    decltype(&zip_fclose) fclose;
    decltype(&zip_source_buffer) sourceBuffer;
    decltype(&zip_source_buffer_create) sourceBufferCreate;
    decltype(&zip_source_free) sourceFree;
    decltype(&zip_source_keep) sourceKeep;
    decltype(&zip_source_stat) sourceStat;
    decltype(&zip_source_open) sourceOpen;
    decltype(&zip_source_read) sourceRead;
    decltype(&zip_source_close) sourceClose;
};

/// Null when the library is missing or lacks a function; never unloaded, as archives live in static holders.
const Library* library() {
    // Tried once, at the first call, and the outcome is kept: a failed load is traced a single
    // time and not repeated.
    static const auto* loaded = [] {
        const auto* library = new Library;
        if (!library->whole())
            trace("the archive library is missing: no archive can be read");
        return library;
    }();
    return loaded->whole() ? loaded : nullptr;
}

/// For an archive that is open, which only a loaded library gives.
const Library& lib() {
    return *library();
}

struct SourceFree {
    void operator()(zip_source_t* source) const { lib().sourceFree(source); }
};
struct FileClose {
    void operator()(zip_file_t* file) const { lib().fclose(file); }
};

} // namespace

std::unique_ptr<Zip> Zip::open(const QString& path) {
    if (!Files::exists(path))
        return nullptr;
    if (!library())
        return nullptr;
    const QString file = Files::resolve(path);
    // A failed open gives null, which `adopt` turns into no archive.
    return adopt(lib().open(QFile::encodeName(file), ZIP_RDONLY, nullptr), {}, QFileInfo(file).size());
}

std::unique_ptr<Zip> Zip::fromBytes(const QByteArray& bytes) {
    if (bytes.isEmpty() || !library())
        return nullptr;
    // The 0 says that the library does not own the bytes. It keeps a pointer to them, so `bytes`
    // goes on to the Zip along with the archive.
    zip_source_t* source = lib().sourceBufferCreate(bytes.constData(), bytes.size(), 0, nullptr);
    zip* archive = lib().openFromSource(source, ZIP_RDONLY, nullptr);
    // An archive that opens takes over the source; after a failure it is still ours to free.
    if (!archive)
        lib().sourceFree(source);
    return adopt(archive, bytes, bytes.size());
}

QByteArray Zip::pack(const QList<std::pair<QString, QByteArray>>& entries) {
    if (!library())
        return {};
    const std::unique_ptr<zip_source_t, SourceFree> buffer(lib().sourceBufferCreate(nullptr, 0, 0, nullptr));
    // Closing the archive releases one reference to the source. This extra one keeps the packed
    // bytes readable afterwards.
    lib().sourceKeep(buffer.get());
    zip* archive = lib().openFromSource(buffer.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The content is not copied here but read when the archive is closed, so `entries` has to
        // live until then.
        zip_source_t* source = lib().sourceBuffer(archive, bytes.constData(), bytes.size(), 0);
        // Only a successful add takes over the source.
        if (lib().fileAdd(archive, qUtf8Printable(name), source, ZIP_FL_ENC_UTF_8) < 0)
            lib().sourceFree(source);
    }
    // All the packing happens in this close. When it fails the handle stays open and has to be
    // discarded.
    if (lib().close(archive) != 0)
        lib().discard(archive);

    zip_stat_t facts;
    // The size of the result is known only now, after the archive was written.
    if (lib().sourceStat(buffer.get(), &facts) != 0 || lib().sourceOpen(buffer.get()) != 0)
        return {};
    QByteArray packed(static_cast<qsizetype>(facts.size), Qt::Uninitialized);
    lib().sourceRead(buffer.get(), packed.data(), facts.size);
    lib().sourceClose(buffer.get());
    return packed;
}

std::unique_ptr<Zip> Zip::adopt(zip* archive, const QByteArray& bytes, qint64 archiveSize) {
    if (!archive)
        return nullptr;
    // Owned from here on, so each early return below also discards the archive.
    std::unique_ptr<Zip> opened(new Zip(archive, bytes));
    const zip_int64_t count = lib().entries(archive, 0);
    if (count > kMostEntries)
        return nullptr;
    zip_uint64_t room = kLargestContent;
    zip_uint64_t compressed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t facts;
        // Counting the room down avoids a sum that could overflow. After an entry of 5 GiB, 3 GiB
        // remain, and one of 4 GiB is refused.
        if (lib().statIndex(archive, i, 0, &facts) != 0 || facts.size > room)
            return nullptr;
        room -= facts.size;
        compressed += facts.comp_size;
        opened->_content += facts.size;
        opened->_names.append(QString::fromUtf8(facts.name));
    }
    // Entries that share their bytes claim more of them than the archive has, and inflate without end.
    const auto size = static_cast<zip_uint64_t>(std::max<qint64>(archiveSize, 0));
    // An archive of 1000 bytes may declare at most 1,032,000 bytes of content.
    if (compressed > size || opened->_content > size * kMostInflation)
        return nullptr;
    return opened;
}

Zip::~Zip() {
    // Nothing was changed, so the handle is dropped without the writing that a close may do.
    lib().discard(_archive);
}

std::optional<quint64> Zip::size(const QString& name) const {
    const std::lock_guard lock(_reading);
    zip_stat_t facts;
    return lib().stat(_archive, qUtf8Printable(name), 0, &facts) == 0 ? std::optional(facts.size)
                                                                      : std::nullopt;
}

Bytes Zip::read(const QString& name, qsizetype largest) const {
    // `size` gives up the lock before `stream` takes it. An unknown name counts as 0 here and
    // fails in `stream`.
    if (size(name).value_or(0) > quint64(largest))
        return std::nullopt;
    QByteArray bytes;
    // The limit is applied again to the bytes that really arrive; exactly `largest` of them still
    // pass.
    const bool whole =
        stream(name, [&](QByteArrayView chunk) { return bytes.append(chunk).size() <= largest; });
    return whole ? Bytes(bytes) : std::nullopt;
}

bool Zip::extract(const QString& name, const QString& path) const {
    Files::Draft draft(path);
    // When the stream breaks off, the draft is not committed and the file at `path` stays as it
    // was.
    return stream(name, [&](QByteArrayView chunk) { return draft.append(chunk); }) && draft.commit();
}

bool Zip::stream(const QString& name, const std::function<bool(QByteArrayView)>& take) const {
    const std::lock_guard lock(_reading);
    zip_stat_t facts;
    if (lib().stat(_archive, qUtf8Printable(name), 0, &facts) != 0)
        return false;
    // Opened by the index just found, so that the size and the content belong to the same entry.
    const std::unique_ptr<zip_file_t, FileClose> entry(lib().fopenIndex(_archive, facts.index, 0));
    if (!entry)
        return false;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    auto left = static_cast<zip_int64_t>(facts.size);
    // The CRC is compared only by the read that meets the end.
    while (const zip_int64_t count = lib().fread(entry.get(), chunk.data(), chunk.size())) {
        // An error gives -1, which enters the loop and ends here. An entry that declares 100 bytes
        // and yields 101 is refused before `take` sees the piece that goes over.
        if (count < 0 || count > left || !take({chunk.constData(), count}))
            return false;
        left -= count;
    }
    // An entry that ends before its declared size is a failure too, though `take` has already had
    // its bytes.
    return left == 0;
}
