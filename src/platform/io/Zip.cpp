#include "platform/io/Zip.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {

constexpr zip_int64_t kMostEntries = 200'000;
constexpr zip_uint64_t kLargestContent = 8ull << 30;
/// Deflate makes at most about 1032 bytes of one; no real content comes near it.
constexpr zip_uint64_t kMostInflation = 1032;
constexpr qsizetype kChunk = 64 << 10;

template <class T, auto release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

} // namespace

std::unique_ptr<Zip> Zip::open(const QString& path) {
    if (!Files::exists(path))
        return nullptr;
    const QString file = Files::resolve(path);
    return adopt(zip_open(QFile::encodeName(file), ZIP_RDONLY, nullptr), {}, QFileInfo(file).size());
}

std::unique_ptr<Zip> Zip::fromBytes(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return nullptr;
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr);
    zip* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!archive)
        zip_source_free(source);
    return adopt(archive, bytes, bytes.size());
}

QByteArray Zip::pack(const QList<std::pair<QString, QByteArray>>& entries) {
    const Handle<zip_source_t, zip_source_free> buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    zip_source_keep(buffer.get());
    zip* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
        if (zip_file_add(archive, qUtf8Printable(name), source, ZIP_FL_ENC_UTF_8) < 0)
            zip_source_free(source);
    }
    if (zip_close(archive) != 0)
        zip_discard(archive);

    zip_stat_t facts;
    if (zip_source_stat(buffer.get(), &facts) != 0 || zip_source_open(buffer.get()) != 0)
        return {};
    QByteArray packed(static_cast<qsizetype>(facts.size), Qt::Uninitialized);
    zip_source_read(buffer.get(), packed.data(), facts.size);
    zip_source_close(buffer.get());
    return packed;
}

std::unique_ptr<Zip> Zip::adopt(zip* archive, const QByteArray& bytes, qint64 archiveSize) {
    if (!archive)
        return nullptr;
    std::unique_ptr<Zip> opened(new Zip(archive, bytes));
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > kMostEntries)
        return nullptr;
    zip_uint64_t room = kLargestContent;
    zip_uint64_t compressed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t facts;
        if (zip_stat_index(archive, i, 0, &facts) != 0 || facts.size > room)
            return nullptr;
        room -= facts.size;
        compressed += facts.comp_size;
        opened->_content += facts.size;
        opened->_names.append(QString::fromUtf8(facts.name));
    }
    // Entries that share their bytes claim more of them than the archive has, and inflate without end.
    const auto size = static_cast<zip_uint64_t>(std::max<qint64>(archiveSize, 0));
    if (compressed > size || opened->_content > size * kMostInflation)
        return nullptr;
    return opened;
}

Zip::~Zip() {
    zip_discard(_archive);
}

std::optional<quint64> Zip::size(const QString& name) const {
    const std::lock_guard lock(_reading);
    zip_stat_t facts;
    return zip_stat(_archive, qUtf8Printable(name), 0, &facts) == 0 ? std::optional(facts.size)
                                                                    : std::nullopt;
}

Bytes Zip::read(const QString& name, qsizetype largest) const {
    if (size(name).value_or(0) > quint64(largest))
        return std::nullopt;
    QByteArray bytes;
    const bool whole =
        stream(name, [&](QByteArrayView chunk) { return bytes.append(chunk).size() <= largest; });
    return whole ? Bytes(bytes) : std::nullopt;
}

bool Zip::extract(const QString& name, const QString& path) const {
    Files::Draft draft(path);
    return stream(name, [&](QByteArrayView chunk) { return draft.append(chunk); }) && draft.commit();
}

bool Zip::stream(const QString& name, const std::function<bool(QByteArrayView)>& take) const {
    const std::lock_guard lock(_reading);
    zip_stat_t facts;
    if (zip_stat(_archive, qUtf8Printable(name), 0, &facts) != 0)
        return false;
    const Handle<zip_file_t, zip_fclose> entry(zip_fopen_index(_archive, facts.index, 0));
    if (!entry)
        return false;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    auto left = static_cast<zip_int64_t>(facts.size);
    // The CRC is compared only by the read that meets the end.
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (count < 0 || count > left || !take({chunk.constData(), count}))
            return false;
        left -= count;
    }
    return left == 0;
}
