#include "dataserver/utils/MediaUpdateUtil.h"

#include "dataserver/model/MediaModel.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/LooseJson.h"
#include "dataserver/utils/LxDataUpdateUtil.h"
#include "dataserver/utils/SqliteUtil.h"
#include "frame/ui/dialog/WaitingDlg.h"
#include "platform/core/Trace.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QStorageInfo>

namespace {

constexpr qint64 kMegabyte = 1 << 20;

void retitle(const QString& title) {
    if (WaitingDlg::isShowed())
        WaitingDlg::show(nullptr, title);
}

/// The class's own data, which only the player writes: its progress, its organisation's courses and its
/// usage log, with their journals.
bool isOwnData(const QString& name) {
    static const QRegularExpression own(
        R"(^(user([0-9]+_v2)?|nafo_[0-9]+_v3|log)\.db(-journal|-wal|-shm)?$)");
    return own.match(name).hasMatch();
}

/// A database that a package brings takes the place of the one here only when it opens as that database.
void placeDatabase(const QString& unpacked, const QString& path) {
    const QString name = path.section('/', -1);
    const QStringList contents = name == "media_v14.db"
                                     ? MediaModel::contents()
                                     : LxDataUpdateUtil::contentsOf(name).value_or(QStringList());
    if (!SqliteUtil::holds(unpacked, contents) || !SqliteUtil::replace(path, unpacked)) {
        trace("a package's " + name + " is no such database; the one here stays");
        Files::remove(unpacked);
    }
}

/// The files that the installed packages brought, one a line.
QString manifestPath() {
    return AppFile::inRoot("", "data_packages.txt");
}

QStringList manifest() {
    return QString::fromUtf8(Files::read(manifestPath()).value_or(QByteArray()))
        .split('\n', Qt::SkipEmptyParts);
}

bool hasRoomFor(quint64 content) {
    const qint64 free = QStorageInfo(AppFile::getAppRoot()).bytesAvailable();
    return free < 0 || quint64(free) >= content + Ceilings::kSpareRoom;
}

} // namespace

QString MediaUpdateUtil::downloadTitle(qint64 loaded, qint64 total, int k, int n) {
    const QString size =
        total < kMegabyte ? QString() : QString("%1/%2MB ").arg(loaded / kMegabyte).arg(total / kMegabyte);
    return "正在更新数据 ( " + size +
           QString("  %1%  %2/%3 )").arg(total > 0 ? loaded * 100 / total : 0).arg(k).arg(n);
}

QString MediaUpdateUtil::unpackTitle(int done, int total, int k, int n) {
    return QString("正在解压数据 ( %1% %2/%3 )").arg(done == 1 ? 0 : done * 100 / total).arg(k).arg(n);
}

void MediaUpdateUtil::load() {
    beginErrand();
    Http::get(Global::STR_DATA_ROOT_URL() + "/edu/media/update_demo.json", {this, &MediaUpdateUtil::onList},
              {}, Ceilings::kList);
}

int MediaUpdateUtil::installedVersion() {
    const int version = Global::getDataVersion();
    if (version <= 0)
        return version;
    // The installed version counts only while every file that its packages brought is there. An installation
    // from before the list was kept has none, and its version stands until its next package.
    const QStringList files = manifest();
    return std::ranges::all_of(files,
                               [](const QString& name) { return Files::exists(AppFile::inRoot("", name)); })
               ? version
               : 0;
}

void MediaUpdateUtil::onList(const Bytes& reply) {
    const int installed = installedVersion();
    if (installed > 0)
        _brought = manifest();
    for (const QJsonValue entry : LooseJson::parse(reply).toArray()) {
        const QString address = entry["data"].toString();
        if (address.isEmpty())
            return finish(false);
        if (const int version = LooseJson::number(entry["version"]).value_or(0); version > installed) {
            _packages.append({address, AppFile::inRoot("", address.section('/', -1))});
            _highestVersion = std::max(_highestVersion, version);
        }
    }
    if (_packages.isEmpty())
        return finish(false);
    download();
}

void MediaUpdateUtil::download() {
    WaitingDlg::show(nullptr, QString("正在更新数据 ( 0%  %1/%2 )").arg(_index + 1).arg(count()));
    _download = make<DLFile>(DLFile::StatusCallback{this, &MediaUpdateUtil::onDownloaded});
    _download->_progressFun = {this, [this](qint64 loaded, qint64 total) {
                                   retitle(downloadTitle(loaded, total, _index + 1, count()));
                               }};
    _download->load(_packages[_index].address, _packages[_index].path, Ceilings::kDataPackage);
}

void MediaUpdateUtil::onDownloaded(DLFile::Status status) {
    if (status != DLFile::SUCCESS)
        return fail();
    if (++_index < count())
        return download();
    // A package may bring a new catalogue, and after a logout the old one is still open.
    MediaModel::close();
    _index = 0;
    unpack();
}

void MediaUpdateUtil::unpack() {
    _zip = make<ZipUtil>(_packages[_index].path);
    // Checked before anything is written, so that a refused package leaves the old data whole.
    if (!_zip->isOpen() || _zip->content() > Ceilings::kPackageContent || !hasRoomFor(_zip->content()))
        return fail();
    for (const QString& name : _zip->names()) {
        if (!name.endsWith('/') && !isOwnData(name) && !_brought.contains(name))
            _brought.append(name);
    }
    _zip->guard =
        ZipUtil::Guard{.largest = Ceilings::kPackageEntry, .keepsOut = isOwnData, .places = placeDatabase};
    _zip->unZipProgress = {this, &MediaUpdateUtil::onUnpacking};
    _zip->unZipFailed = {this, &MediaUpdateUtil::fail};
    _zip->unZip();
}

void MediaUpdateUtil::onUnpacking(int done, int total) {
    if (done < total)
        return retitle(unpackTitle(done, total, _index + 1, count()));
    _zip->close();
    Files::remove(_packages[_index].path);
    if (++_index < count())
        return unpack();
    Files::write(manifestPath(), _brought.join('\n').toUtf8());
    Global::setDataVersion(_highestVersion);
    WaitingDlg::hide();
    finish(true);
}

void MediaUpdateUtil::fail() {
    Global::alert("数据更新失败");
    WaitingDlg::hide();
    finish(false);
}

void MediaUpdateUtil::finish(bool installed) {
    endErrand();
    completeListener(installed);
}
