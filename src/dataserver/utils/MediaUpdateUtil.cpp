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
/// usage log, with their journals; and the journal of any database, which SQLite would play into it at the
/// next open. Judged by the path an entry would be written to, with its case folded, as some storage does.
bool keepsOut(const QString& path) {
    static const QRegularExpression own(R"(^(user([0-9]+_v2)?|nafo_[0-9]+_v3|log)\.db(-journal|-wal|-shm)?$)",
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression journal(R"(\.db-(journal|wal|shm)$)",
                                            QRegularExpression::CaseInsensitiveOption);
    return own.match(path.section('/', 0, 0)).hasMatch() || journal.match(path).hasMatch();
}

/// A database that a package brings takes the place of the one here only when it opens as that database.
bool placeDatabase(const QString& unpacked, const QString& path) {
    const QString name = path.section('/', -1).toLower();
    const QStringList contents = name == "media_v14.db"
                                     ? MediaModel::contents()
                                     : LxDataUpdateUtil::contentsOf(name).value_or(QStringList());
    if (SqliteUtil::holds(unpacked, contents) && SqliteUtil::replace(path, unpacked))
        return true;
    trace("a package's " + name + " is no such database; the one here stays");
    Files::remove(unpacked);
    return false;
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

ZipUtil::Guard MediaUpdateUtil::packageGuard() {
    return {.largest = Ceilings::kPackageEntry, .keepsOut = keepsOut, .places = placeDatabase};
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
    ++_downloaded;
    if (++_index < count())
        return download();
    // A package may bring a new catalogue, and after a logout the old one is still open.
    MediaModel::close();
    _index = 0;
    unpack();
}

void MediaUpdateUtil::unpack() {
    _zip = make<ZipUtil>(_packages[_index].path);
    // Checked before anything is written, so that a refused package leaves the old data whole. One that is
    // no archive, or would bring more than any real content, gives the same at every start: it is passed
    // over, and its version counts. Room on the disk may be made, so a package that lacks it comes again.
    if (!_zip->isOpen() || _zip->content() > Ceilings::kPackageContent ||
        _zip->largestEntry() > Ceilings::kPackageEntry) {
        trace("a data package is refused: " + _packages[_index].address);
        _refused = true;
        return next();
    }
    if (!hasRoomFor(_zip->content()))
        return fail();
    _zip->guard = packageGuard();
    _zip->unZipProgress = {this, &MediaUpdateUtil::onUnpacking};
    _zip->unZipFailed = {this, &MediaUpdateUtil::fail};
    _zip->unZip();
}

void MediaUpdateUtil::onUnpacking(int done, int total) {
    if (done < total)
        return retitle(unpackTitle(done, total, _index + 1, count()));
    // Only what was written: a file left out or refused would never be there, and would bring the package
    // again at every start.
    for (const QString& name : _zip->placed()) {
        if (!_brought.contains(name))
            _brought.append(name);
    }
    next();
}

void MediaUpdateUtil::next() {
    _zip->close();
    Files::remove(_packages[_index].path);
    if (++_index < count())
        return unpack();
    Files::write(manifestPath(), _brought.join('\n').toUtf8());
    Global::setDataVersion(_highestVersion);
    if (_refused)
        Global::alert("数据更新失败");
    WaitingDlg::hide();
    finish(!_refused);
}

void MediaUpdateUtil::fail() {
    // An archive that stayed would only take room: the next start fetches it again.
    if (_zip)
        _zip->close();
    // Those before the one being unpacked are gone already.
    for (int i = _zip ? _index : 0; i < _downloaded; ++i)
        Files::remove(_packages[i].path);
    Global::alert("数据更新失败");
    WaitingDlg::hide();
    finish(false);
}

void MediaUpdateUtil::finish(bool installed) {
    endErrand();
    completeListener(installed);
}
