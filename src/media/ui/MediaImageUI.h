#pragma once

#include "dataserver/utils/ZipUtil.h"
#include "media/entry/KscInfo.h"
#include "media/ui/ImageSprite.h"

/// The timed pictures of a media item. Each fades in over the one before.
class MediaImageUI : public Container {
public:
    MediaImageUI(int w, int h) : _size(w, h) {}

    /// Opens an archive of pictures. One without the list "img.ksc" shows nothing.
    void load(const QString& archive);
    bool hasPictures() const { return _list.totalLine() > 0; }
    /// Shows the picture that is due at `time` milliseconds.
    void update(int time);
    /// Closes the archive. The last picture shows for as long as the view does.
    void unload();

private:
    /// A picture decoded before its time, so that its decoding falls in no frame that changes the lines.
    struct Ahead {
        int index = -1;
        bool decoded = false;
        Ref<Bitmap> picture;
        Ref<Object> loader;
    };

    void showPicture(int index);
    void decodeAhead(int index);
    void keepBehind(Bitmap* picture);

    QSize _size;
    Ref<ZipUtil> _archive;
    KscInfo _list;
    Ref<Container> _previous;
    Ref<ImageSprite> _picture;
    int _shownIndex = -1;
    Ahead _ahead;
};
