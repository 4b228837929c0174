/*
 * Reads a character's pack whole into memory and cuts single entries out of it by the table of
 * offsets at its start. The normal path is `loadData`, then `getDataById` once it has completed,
 * then `unloadData`; `download` only brings the file to the disk, so a `loadData` has to follow
 * it. The local path and the server address end in the same relative path.
 */
#include "dataserver/entry/HzInfo.h"

#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/FileKinds.h"
#include "frame/ui/Global.h"

#include <QtEndian>

namespace {

// A pack opens with the number of its entries, and then one offset more than that.
constexpr qsizetype kCountSize = sizeof(quint16);
constexpr qsizetype kOffsetSize = sizeof(quint32);

} // namespace

QStringList HzInfo::getPyAll() const {
    return _pyAll.isEmpty() ? QStringList() : _pyAll.split('|');
}

QString HzInfo::getHzDataPath() const {
    return QString::asprintf("/data/%04d.bin", _id);
}

// An earlier read that is still under way is dropped first, so that only the newest call reports.
void HzInfo::loadData(Action complete, Action error) {
    const QString path = AppFile::getAppRoot() + getHzDataPath();
    dropCallbacks();
    if (!Files::exists(path))
        return error();
    Files::fetch(path, {this, [this, path, complete, error](const Bytes& bytes) {
                            // A pack that is not one counts as missing, and is fetched again; it stays
                            // until a fresh copy takes its place.
                            if (!bytes || !FileKinds::isPack(*bytes))
                                return error();
                            _pack = *bytes;
                            _dataIsLoaded = true;
                            complete();
                        }});
}

Bytes HzInfo::getDataById(unsigned id) const {
    if (_pack.size() < kCountSize || id >= qFromLittleEndian<quint16>(_pack.constData()))
        return std::nullopt;
    // Entry `id` lies between offset `id` and the next one. For id 2 the table is read at 2 + 4 *
    // 2 = 10: bytes 10 to 13 give the start, bytes 14 to 17 the end.
    const qsizetype at = kCountSize + kOffsetSize * id;
    if (at + 2 * kOffsetSize > _pack.size())
        return std::nullopt;
    // Offsets count from the start of the pack. They are widened to 64 bits so that large values
    // stay positive in the comparison below.
    const qint64 start = qFromLittleEndian<quint32>(_pack.constData() + at);
    const qint64 end = qFromLittleEndian<quint32>(_pack.constData() + at + kOffsetSize);
    return start <= end && end <= _pack.size() ? Bytes(_pack.sliced(start, end - start)) : std::nullopt;
}

void HzInfo::unloadData() {
    dropCallbacks();
    _pack.clear();
    _dataIsLoaded = false;
}

void HzInfo::download(DLFile::StatusCallback complete) {
    const QString path = AppFile::getAppRoot() + getHzDataPath();
    _download = make<DLFile>(std::move(complete));
    _download->load(Global::MEDIA_DOWNLOAD_ROOT() + getHzDataPath(), path, Ceilings::kCharacterPack,
                    FileKinds::accepts(FileKinds::Kind::Pack));
}
