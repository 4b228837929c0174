/*
 * Forms the local path and the server address of an item's audio, subtitles, picture zip and
 * cover, and downloads what is not yet here in usable form. Names holding "yd" come from a second
 * server with its own file extensions, the others from the main server; the local extensions are
 * the same for both. `downloadData` chains the three downloads, each of which passes through
 * `fetch`, where the running ones are kept so that `cancelDownloads` can silence them.
 */
#include "dataserver/entry/MediaInfo.h"

#include "dataserver/utils/AppFile.h"
#include "dataserver/utils/ChineseText.h"
#include "dataserver/utils/FileKinds.h"
#include "frame/ui/Global.h"
#include "media/ui/ImageSprite.h"
#include "platform/core/Loop.h"

namespace {

constexpr const char* ROOT_PATH[] = {"eg", "gx", "gs", "ty", "sc", "st"};
constexpr int kCoverWidth = 182;
constexpr int kCoverHeight = 324;

/// Courses and the main server name the pinyin rhymes differently; the item keeps the server's name.
const QString& turn(QString& name) {
    // This changes the member it is given and not a copy, so the getters that use it cannot be
    // const. "ty_py_a" becomes "py_ty_a", and a second call finds nothing left to replace.
    return name = replaceFirst(name, "ty_py", "py_ty");
}

bool isOnSecondServer(const QString& name) {
    return name.contains("yd");
}

} // namespace

MediaInfo::MediaInfo(int avid, int avtid, const QString& name)
    : _avid(avid), _avtid(avtid), _tname(withoutWhitespace(name)) {}

QString MediaInfo::getDataUrl() {
    return localPath(turn(_av_url) + ".bin");
}

QString MediaInfo::getDataNetUrl() {
    // The second server has the audio as ".mp3", while the local copy is stored as ".bin" like the
    // main server's.
    return isOnSecondServer(_av_url) ? Global::LANBO_DATA_URL() + _av_url + ".mp3"
                                     : mainServerAddress(turn(_av_url) + ".bin");
}

QString MediaInfo::getDataZipUrl() {
    return localPath(turn(_av_url) + ".zip");
}

QString MediaInfo::getDataZipNetUrl() {
    // On the second server the zip goes by the subtitles' name; the local copy goes by the
    // audio's.
    return isOnSecondServer(_av_url) ? Global::LANBO_DATA_URL() + _ksc_url + ".zip"
                                     : mainServerAddress(turn(_av_url) + ".zip");
}

QString MediaInfo::getKscUrl() {
    return localPath(turn(_ksc_url) + ".ksc");
}

QString MediaInfo::getKscNetUrl() {
    return isOnSecondServer(_ksc_url) ? Global::LANBO_DATA_URL() + _ksc_url + ".lrc"
                                      : mainServerAddress(turn(_ksc_url) + ".ksc");
}

QString MediaInfo::getImageUrl() const {
    return localPath(_ksc_url + ".png");
}

// A zip that is absent does not count against the item, since not every item has pictures.
bool MediaInfo::existData() {
    // A damaged picture zip is fetched again too.
    return FileKinds::usable(getDataUrl(), FileKinds::Kind::Audio) &&
           FileKinds::usable(getKscUrl(), FileKinds::Kind::Subtitles) &&
           (!Files::exists(getDataZipUrl()) || FileKinds::usable(getDataZipUrl(), FileKinds::Kind::Zip));
}

// Each step starts only after the one before has arrived, and missing audio or subtitles end the
// chain with false. The result of the zip is ignored. Because `fetch` passes over usable files,
// calling this again after a failure resumes with what is still lacking.
void MediaInfo::downloadData(Done complete) {
    const Done afterSubtitles{this, [this, complete](bool arrived) {
                                  if (!arrived)
                                      return complete(false);
                                  downloadDataZip({this, [complete] { complete(true); }});
                              }};
    // The address comes first, because forming the local path turns the name.
    const QString address = getDataNetUrl();
    fetch(address, getDataUrl(), FileKinds::Kind::Audio,
          {this, [this, complete, afterSubtitles](bool arrived) {
               if (!arrived)
                   return complete(false);
               downloadKsc(afterSubtitles);
           }});
}

void MediaInfo::downloadKsc(Done complete) {
    const QString address = getKscNetUrl();
    fetch(address, getKscUrl(), FileKinds::Kind::Subtitles, std::move(complete));
}

void MediaInfo::downloadDataZip(Done complete) {
    const QString address = getDataZipNetUrl();
    fetch(address, getDataZipUrl(), FileKinds::Kind::Zip, std::move(complete));
}

// The file is checked at every call, so null is returned once the cover's file is gone, even if a
// view was made before.
ImageSprite* MediaInfo::getImage() {
    if (!Files::exists(getImageUrl()))
        return nullptr;
    if (!_image) {
        _image = make<ImageSprite>(kCoverWidth, kCoverHeight);
        _image->setName("imagesp");
        _image->load(getImageUrl());
    }
    return _image;
}

bool MediaInfo::hasImage() const {
    return _image != nullptr;
}

void MediaInfo::releaseImage() {
    // The member is emptied first, so `hasImage` is already false during the calls below, while
    // the local reference keeps the view alive until both are done.
    if (const Ref<ImageSprite> image = std::exchange(_image, nullptr)) {
        image->unload();
        image->removeFromParent();
    }
}

QString MediaInfo::folder() const {
    // A folder number outside the table falls back to the first entry: 3 gives "mp3/ty", but 6 or
    // -1 gives "mp3/eg".
    return QString("mp3/") + ROOT_PATH[_avtid >= 0 && _avtid < std::ssize(ROOT_PATH) ? _avtid : 0];
}

QString MediaInfo::localPath(const QString& name) const {
    return AppFile::inRoot(folder(), name);
}

QString MediaInfo::mainServerAddress(const QString& name) const {
    return Global::MEDIA_DOWNLOAD_ROOT() + folder() + '/' + name;
}

void MediaInfo::cancelDownloads() {
    for (const Ref<DLFile>& download : std::exchange(_downloads, {})) {
        // The status NONE is what the report made in `fetch` ignores, so it is set before
        // unloading. The list is emptied beforehand, so the loop runs over its own copy.
        download->_status = DLFile::NONE;
        download->unload();
    }
}

void MediaInfo::fetch(const QString& address, const QString& path, FileKinds::Kind kind, Done complete) {
    // What is here already and usable is not fetched again.
    if (FileKinds::usable(path, kind))
        return Loop::post({this, [complete] { complete(true); }});
    // Downloads that are no longer waiting are let go here, at the next fetch, and not in their
    // own callback, where the object that is still reporting would be destroyed.
    std::erase_if(_downloads, [](const DLFile* download) { return download->_status != DLFile::WAITING; });
    // NONE marks a cancelled download and is not passed on; of the other results, only SUCCESS
    // counts as arrived.
    const DLFile::StatusCallback report{this, [complete](DLFile::Status status) {
                                            if (status != DLFile::NONE)
                                                complete(status == DLFile::SUCCESS);
                                        }};
    _downloads.emplace_back(make<DLFile>(report))
        ->load(address, path, FileKinds::limitsOf(kind), FileKinds::accepts(kind));
}
