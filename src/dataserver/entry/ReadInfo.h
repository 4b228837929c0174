#pragma once

#include "dataserver/entry/MediaInfo.h"

/// A reading of a lesson. One that comes without its text takes it from its local subtitles, a moment later.
class ReadInfo : public Object {
public:
    ReadInfo(int id, QString title, QString content, QString author, int type, int eid, QString url,
             QString kscUrl, int urltype);

    bool isCanPlay() const { return !_url.isEmpty() && _urltype > 0; }
    /// The media folder of its type.
    int toMediaType() const;
    /// Null when it cannot be played.
    Ref<MediaInfo> toMediaInfo(const QString& title, const QString& url) const;

    int _id;
    QString _title;
    QString _content; ///< For type 1, pages separated by "#P#".
    QString _author;
    int _type; ///< 1 to 6.
    int _eid;
    QString _url;
    QString _kscUrl;
    int _urltype;
};
