#pragma once

#include "dataserver/utils/DLFile.h"
#include "dataserver/utils/FileKinds.h"

class ImageSprite;

/// One song, rhyme, poem or reading: where its files lie, here and on the servers, and their download.
/// A local path is empty when the item's name would lead out of its folder.
class MediaInfo : public Object {
public:
    using Done = Callback<void(bool)>;

    MediaInfo(int avid, int avtid, const QString& name);

    /// The title, without whitespace.
    const QString& tname() const { return _tname; }

    QString getDataUrl();
    QString getDataNetUrl();
    QString getDataZipUrl();
    QString getDataZipNetUrl();
    QString getKscUrl();
    QString getKscNetUrl();
    QString getImageUrl() const;

    /// Whether the audio and the subtitles are here; the pictures are not needed.
    bool existData();
    /// Downloads audio, subtitles and pictures in turn. Missing pictures are no failure.
    void downloadData(Done complete);
    void downloadKsc(Done complete);
    void downloadDataZip(Done complete);
    /// Stops the downloads under way; they report nothing.
    void cancelDownloads();

    /// The cover, the same view until `releaseImage`; null when there is none.
    ImageSprite* getImage();
    /// Whether the cover has been asked for since the last `releaseImage`.
    bool hasImage() const;
    void releaseImage();

    int _avid;
    int _avtid; ///< The media folder, 0 to 5.
    QString _av_url;
    QString _ksc_url;
    QString _szlbuf;
    int _szl = 0;       ///< The percentage of its characters that have been taught.
    int _szl_grade = 0; ///< The percentage that belong to the current course.

private:
    QString folder() const;
    QString localPath(const QString& name) const;
    QString mainServerAddress(const QString& name) const;
    void fetch(const QString& address, const QString& path, FileKinds::Kind kind, Done complete);

    QString _tname;
    std::vector<Ref<DLFile>> _downloads;
    Ref<ImageSprite> _image;
};
