/*
 * Keeps a table of data files and runs one update of the file that _dataId selects. update fetches
 * the index, onIndex decides whether the offered version is needed and starts the download, and
 * onDownloaded checks the copy, puts it in place and records the version. The same soundness check
 * judges the file on disk and the fresh copy, and _offeredVersion carries the version from the
 * second step to the third.
 */
#include "dataserver/utils/LxDataUpdateUtil.h"

#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/LooseJson.h"
#include "dataserver/utils/SqliteUtil.h"
#include "frame/ui/Global.h"
#include "platform/io/Zip.h"

#include <QJsonArray>

namespace {

struct DataFile {
    const char* name;
    int baseline;
    /// What a database must hold; null for an archive.
    const char* content;
};

// The rows stand in the order of the ids: id 3 reads index 2, hz_xb_v1.db. A row moved or inserted
// would give the ids after it another file.
constexpr DataFile kDataFiles[] = {
    {"hz_v12.db", LxDataUpdateUtil::LX_HZ_DB_VER, "id, hz, py FROM hzinfo"},
    {"py_extra_v1.zip", LxDataUpdateUtil::LX_PY_EXTRA_VER, nullptr},
    {"hz_xb_v1.db", LxDataUpdateUtil::LX_HZ_XB_DB_VER, "hz, ljbuf FROM hzlujing"},
    {"teaching_docs.zip", LxDataUpdateUtil::LX_TEACHING_DOCS_VER, nullptr},
    {"cy_lab.db", LxDataUpdateUtil::LX_CY_LAB_VER, "tag, image FROM cy_img"},
};

const DataFile* dataFile(int id) {
    return id >= 1 && id <= std::ssize(kDataFiles) ? &kDataFiles[id - 1] : nullptr;
}

/// The one check of a data file, just downloaded or long on disk.
bool isSound(const DataFile& file, const QString& path) {
    return file.content ? SqliteUtil::holds(path, {file.content}) : Zip::open(path) != nullptr;
}

bool install(const DataFile& file, const QString& downloaded, const QString& path) {
    if (!isSound(file, downloaded))
        return false;
    return file.content ? SqliteUtil::replace(path, downloaded) : Files::rename(downloaded, path);
}

} // namespace

QString LxDataUpdateUtil::getDataFile(int id) {
    return dataFile(id) ? AppFile::inRoot("", dataFile(id)->name) : QString();
}

std::optional<QStringList> LxDataUpdateUtil::contentsOf(const QString& name) {
    for (const DataFile& file : kDataFiles) {
        if (file.content && name == file.name)
            return QStringList{file.content};
    }
    return std::nullopt;
}

void LxDataUpdateUtil::update() {
    if (!dataFile(_dataId))
        return;
    beginErrand();
    Http::get(Global::STR_DATA_ROOT_URL() + "/edu/lxdata/lx_ini.json", {this, &LxDataUpdateUtil::onIndex}, {},
              Ceilings::kList);
}

void LxDataUpdateUtil::onIndex(const Bytes& reply) {
    const QJsonArray index = LooseJson::parse(reply).toArray();
    const auto found = std::find_if(index.begin(), index.end(), [this](const QJsonValue& entry) {
        return LooseJson::number(entry["id"]) == _dataId;
    });
    // A failed or unreadable reply gives an empty array and ends here, as does an index without
    // this id.
    if (found == index.end())
        return endErrand();

    const QJsonValue entry = *found;
    _offeredVersion = LooseJson::number(entry["version"]).value_or(0);
    // With 0 recorded for id 2, the baseline makes this 2: a sound file is kept at an offer of 2
    // and replaced at 3, while an unsound one is fetched at any offer.
    const int installed = std::max(Global::getLxDataVersion(_dataId), dataFile(_dataId)->baseline);
    // A file that is damaged, or is some page in its place, counts as missing.
    if (isSound(*dataFile(_dataId), getDataFile(_dataId)) && _offeredVersion <= installed)
        return endErrand();
    _download = make<DLFile>(DLFile::StatusCallback{this, &LxDataUpdateUtil::onDownloaded});
    _download->load(entry["path"].toString(), downloadPath(), Ceilings::kDataFile);
}

void LxDataUpdateUtil::onDownloaded(DLFile::Status status) {
    // The version is recorded only once the file is in place. After a failure the old number
    // stands, so a later update tries again.
    if (status == DLFile::SUCCESS && install(*dataFile(_dataId), downloadPath(), getDataFile(_dataId)))
        Global::setLxDataVersion(_dataId, _offeredVersion);
    Files::remove(downloadPath());
    endErrand();
}

QString LxDataUpdateUtil::downloadPath() const {
    return getDataFile(_dataId) + ".new";
}
