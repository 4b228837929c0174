#pragma once

#include "dataserver/utils/DLFile.h"

/// A character of the lexicon, and its pack: the file that holds its sounds, picture and movies.
class HzInfo : public Object {
public:
    /// The entries of a pack.
    enum : unsigned { HZ_SOUND, CI_SOUND, JZ_SOUND, HZ_IMAGE, HZ_ENC2, HZ_ENC4 };

    QStringList getPyAll() const;

    /// The pack's path below the app root folder, and below the server's lesson-media folder.
    QString getHzDataPath() const;
    /// Reads the local pack. When it is missing, `error` is called from within this call.
    void loadData(Action complete, Action error);
    /// An entry as it is stored; none before the pack is read, and for one that the pack does not hold.
    Bytes getDataById(unsigned id) const;
    /// Frees the pack. A read under way reports nothing.
    void unloadData();
    /// Fetches the pack from the server, without reading it.
    void download(DLFile::StatusCallback complete);

    int _id = 0;
    QString _hz;
    QString _py;
    QString _bs;
    QString _pyAll;
    QString _ci;
    QString _jz;
    QString _story;
    bool _dataIsLoaded = false;

private:
    QByteArray _pack;
    Ref<DLFile> _download;
};
