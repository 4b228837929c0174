#include "dataserver/utils/MediaUpdateUtil.h"

#include "dataserver/model/MediaModel.h"
#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/LooseJson.h"
#include "frame/ui/dialog/WaitingDlg.h"

#include <QJsonArray>

namespace {

constexpr qint64 kMegabyte = 1 << 20;

void retitle(const QString& title) {
    if (WaitingDlg::isShowed())
        WaitingDlg::show(nullptr, title);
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
    Http::get(Global::STR_DATA_ROOT_URL() + "/edu/media/update_demo.json", {this, &MediaUpdateUtil::onList});
}

void MediaUpdateUtil::onList(const Bytes& reply) {
    const int installed = Global::getDataVersion();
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
    _download->load(_packages[_index].address, _packages[_index].path);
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
    if (!_zip->isOpen())
        return fail();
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
