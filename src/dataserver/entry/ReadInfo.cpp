/*
 * Holds a reading and translates its type into the media folder where its files lie. A playable
 * reading without text starts reading its local subtitles in the constructor, so `_content` stays
 * empty until that read has finished, and for good if it fails.
 */
#include "dataserver/entry/ReadInfo.h"

#include "dataserver/utils/ChineseText.h"

ReadInfo::ReadInfo(int id, QString title, QString content, QString author, int type, int eid, QString url,
                   QString kscUrl, int urltype)
    : _id(id), _title(std::move(title)), _content(std::move(content)), _author(std::move(author)),
      _type(type), _eid(eid), _url(std::move(url)), _kscUrl(std::move(kscUrl)), _urltype(urltype) {
    if (!_content.isEmpty() || !isCanPlay())
        return;
    // `toMediaInfo` cannot give null here, because `isCanPlay` was checked above.
    Files::fetch(toMediaInfo(_title, _url)->getKscUrl(),
                 {this, [this](const Bytes& subtitles) {
                      if (subtitles)
                          _content = chineseOnly(QString::fromUtf8(*subtitles));
                  }});
}

int ReadInfo::toMediaType() const {
    // Indexed by type less one: type 1 gives folder 5 and type 6 folder 1. Types outside 1 to 6
    // give folder 0.
    constexpr int kFolders[] = {5, 0, 3, 2, 4, 1};
    return _type >= 1 && _type <= std::ssize(kFolders) ? kFolders[_type - 1] : 0;
}

Ref<MediaInfo> ReadInfo::toMediaInfo(const QString& title, const QString& url) const {
    if (!isCanPlay())
        return nullptr;
    auto info = make<MediaInfo>(0, toMediaType(), title);
    info->_av_url = url;
    info->_ksc_url = _kscUrl;
    return info;
}
