#pragma once

#include "dataserver/utils/DLFile.h"
#include "dataserver/utils/Errand.h"

/// Names the five optional data files of the app root folder, and silently brings one of them up to date.
/// It need not be held meanwhile.
class LxDataUpdateUtil : public Errand {
public:
    static constexpr int LX_HZ_DB = 1, LX_PY_EXTRA = 2, LX_HZ_XB_DB = 3, LX_TEACHING_DOCS = 4, LX_CY_LAB = 5;
    /// The versions that the files are taken to have at least.
    static constexpr int LX_HZ_DB_VER = 1, LX_PY_EXTRA_VER = 2, LX_HZ_XB_DB_VER = 1, LX_TEACHING_DOCS_VER = 1,
                         LX_CY_LAB_VER = 1;

    /// The file's path, whether or not it exists; empty for an unknown id.
    static QString getDataFile(int id);
    /// What a database of that name in the app root must hold; none for a name that is no data file's.
    static std::optional<QStringList> contentsOf(const QString& name);

    explicit LxDataUpdateUtil(int dataId) : _dataId(dataId) {}

    void update();

private:
    void onIndex(const Bytes& reply);
    void onDownloaded(DLFile::Status status);
    QString downloadPath() const;

    int _dataId;
    int _offeredVersion = 0;
    Ref<DLFile> _download;
};
