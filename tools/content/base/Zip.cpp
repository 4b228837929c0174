/*
 * Packs named byte arrays into a zip archive in memory with libzip. The entries go in by the order
 * of their names, uncompressed and with one fixed date, and the finished archive is read back from
 * the buffer that it was written to.
 */
#include "base/Zip.h"

#include "base/ContentError.h"

#include <QDateTime>

#include <zip.h>

#include <memory>

namespace content {
namespace {

bool addEntry(zip_t* archive, const QString& name, const QByteArray& bytes) {
    // The format keeps local time, so only a local date gives the same bytes in every time zone.
    static const time_t date = QDateTime({2024, 1, 1}, {12, 0}).toSecsSinceEpoch();
    // The 0 leaves the bytes with the caller. libzip reads them only in zip_close, so they must
    // live until then, as the entries of zipped() do.
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.toUtf8(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // libzip takes the source over only when the entry is added.
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_mtime(archive, index, date, 0) == 0;
}

} // namespace

QByteArray zipped(const FileSet& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> target(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw ContentError("cannot start an archive");
    // The open archive owns one reference and drops it when it is closed or discarded. This second
    // one keeps the buffer for reading back and for `target` to free.
    zip_source_keep(target.get());

    bool added = true;
    for (auto entry = entries.begin(); added && entry != entries.end(); ++entry)
        added = addEntry(archive, entry.key(), entry.value());
    if (!added || zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it is discarded, but only after the
        // message that belongs to it is copied.
        const QString reason = zip_strerror(archive);
        zip_discard(archive);
        throw ContentError("cannot write an archive: " + reason);
    }

    zip_stat_t status;
    if (zip_source_stat(target.get(), &status) != 0 || zip_source_open(target.get()) != 0)
        throw ContentError("cannot read an archive back");
    QByteArray bytes(qsizetype(status.size), Qt::Uninitialized);
    zip_source_read(target.get(), bytes.data(), status.size);
    zip_source_close(target.get());
    return bytes;
}

} // namespace content
