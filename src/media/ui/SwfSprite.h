#pragma once

#include "dataserver/utils/DLFile.h"
#include "frame/ui/BaseUI.h"

class SwfFullDlg;

/// Plays a movie from the server or from a file in a box, once, with a spinner and a percentage while it
/// loads. The background music rests while it plays.
class SwfSprite : public BaseUI {
public:
    /// With `mask` the box is black while loading and clips the movie. A box without area refuses to load.
    SwfSprite(int w, int h, bool mask = false);

    /// Plays the copy in the cache folder, or downloads one; with `bNoCreateFile`, into memory only.
    bool load(const QString& url, Callback<void(bool)> loadComplete = {}, bool bNoCreateFile = false);
    /// Plays a local file. One that is missing is reported before this returns.
    void loadSwf(const QString& swf);
    /// From the first frame when the movie rests on its last.
    void play();
    void stop();
    /// Lends the view to a full-screen dialog, or ends that dialog.
    bool swfFull();
    /// Also silences every sound of the application.
    void unload();

    bool _bLoadOk = false;
    /// The view is lent to the full-screen dialog.
    bool _fullFlg = false;
    bool _bNoCreateFile = false;
    /// Told once whether the movie has loaded and begun to play.
    Callback<void(bool)> _loadComplete;
    Ref<MovieClip> _swfMC;

private:
    bool refuses() const { return _width == 0 || _height == 0; }
    void showLoadingPicture();
    void showHint(const QString& text);
    void onDownloaded(DLFile::Status status);
    void onRead(const Ref<MovieClip>& movie, const QString& path);
    void arrive(const Ref<MovieClip>& movie);
    void fail();
    void watch();

    QString _cachePath;
    Ref<MovieClip> _loadingPic;
    Ref<TextField> _hint;
    Ref<Container> _box;
    Ref<DLFile> _download;
    /// Owns the callback of the file read, which ends with it.
    Ref<Object> _reader;
    Weak<SwfFullDlg> _fullDialog;
    Timer _watch;
};
