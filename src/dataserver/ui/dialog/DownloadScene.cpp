#include "dataserver/ui/dialog/DownloadScene.h"

#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/Ceilings.h"
#include "dataserver/utils/FileKinds.h"
#include "frame/Installation.h"
#include "frame/utils/CommUtil.h"
#include "platform/core/Trace.h"

namespace {

constexpr int kSkipDelay = 10;
constexpr int kPromptAboveBottom = 240;

QString listCopy() {
    return Files::folders().storage + "/download_list.txt";
}

} // namespace

DownloadScene::DownloadScene(const QString& base)
    : _base(base.isNull() ? Installation::current().bulkFolder() : base) {}

void DownloadScene::load() {
    BaseDialog::load();
    _spinner = MovieClip::fromLibrary("LoadingPic");
    addUI(_spinner, CENTER, CENTER);
    _prompt = createTextHz("正在下载数据.....", Global::DIALOG_TEXT_SIZE, 0xFFFFFF, 0, true);
    // Its own width first, or it would wrap after every character and stand far below its place.
    _prompt->setSize(_width, _height / 6.0);
    _prompt->setCenteredVertically(true);
    addCaption(_prompt, _height - kPromptAboveBottom);
    download("file_list.txt", listCopy(), Ceilings::kList, {this, &DownloadScene::onListDownloaded});
}

void DownloadScene::download(const QString& name, const QString& path, Http::Limits limits,
                             DLFile::StatusCallback done, Http::Accept accept) {
    _download = make<DLFile>(std::move(done));
    _download->load(_base + name, path, limits, std::move(accept));
}

void DownloadScene::onListDownloaded(DLFile::Status status) {
    if (status == DLFile::SUCCESS)
        Files::fetch(listCopy(), {this, &DownloadScene::onListRead});
    else
        finish("无法连接到服务器");
}

void DownloadScene::onListRead(const Bytes& list) {
    if (!list)
        return finish("数据下载失败");
    _entries = CommUtil::spliteString(QString::fromUtf8(*list), "|", false, false);
    takeEntry();
}

void DownloadScene::takeEntry() {
    if (_index == _entries.size()) {
        if (_failed == 0)
            return finish("数据下载完成");
        return finish(QString("数据下载失败\n有 %1 个文件没有下载成功，请再试一次").arg(_failed));
    }
    // An entry that leads out of the root has no path, and its download fails without a request. A file that
    // is not of the kind its name says counts as missing, and stays until a fresh copy that is takes its
    // place.
    const QString path = AppFile::inRoot("", _entries[_index]);
    if (!FileKinds::usable(path))
        return download(_entries[_index], path, FileKinds::limitsOf(FileKinds::kindOf(path)),
                        {this, &DownloadScene::onEntryDownloaded}, FileKinds::accepts(path));
    countEntry();
    _step.once(kSkipDelay, {this, &DownloadScene::takeEntry});
}

void DownloadScene::onEntryDownloaded(DLFile::Status status) {
    if (status != DLFile::SUCCESS) {
        ++_failed;
        trace("cannot download " + _entries[_index]);
    }
    countEntry();
    takeEntry();
}

void DownloadScene::countEntry() {
    _prompt->setText(QString("正在下载数据：%1/%2").arg(++_index).arg(_entries.size()));
}

void DownloadScene::finish(const QString& prompt) {
    _prompt->setText(prompt);
    if (_spinner)
        _spinner->stopAll();
}

void DownloadScene::unload() {
    _step.stop();
    _download = nullptr;
    BaseDialog::unload();
}
